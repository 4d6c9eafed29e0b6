// Encoding and decoding: the vector path (GF(2^8) only), the byte-wise
// pipeline on the same code, and libfec's char codec on the same words when
// it is installed, side by side in one run, for every case of the grid.
// Items count codewords, bytes count codeword bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/bench_codes.hpp"
#include "support/bench_grid.hpp"

namespace {

using voks_bench::Bytes;
using voks_bench::Case;
using voks_bench::Codec;
using voks_bench::Path;
using voks_bench::Solver;
using voks_bench::caseName;
using voks_bench::codecFor;
using voks_bench::pathName;
using voks_bench::solverName;

// Benchmarks of the same code share one codec through codecFor, so its tables are built once per
// process.
Codec& codecOf(const Case& c) { return codecFor(c.field, c.n, c.k); }

void countWords(benchmark::State& state, int n) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}

// The Case comes by value because the vector that registerAll() walks is gone by the time the
// benchmark runs.
void decodeWithVoks(benchmark::State& state, Case c, Path path) {
  Codec& codec = codecOf(c);
  const voks_bench::DamagedWord d = voks_bench::damagedWord(codec, c.damage);
  Bytes word(d.received.size());
  for (auto _ : state) {
    // Decoding works in place, so the damage is restored each time. The libfec loop makes the same
    // copy, which keeps the two timings comparable.
    std::copy(d.received.begin(), d.received.end(), word.begin());
    if (codec.decode(path, c.solver, d.erasures, word.data()) != vokOk) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(word.data());
  }
  if (word != d.sent) state.SkipWithError("not restored");
  countWords(state, c.n);
}

void encodeWithVoks(benchmark::State& state, Case c) {
  Codec& codec = codecOf(c);
  // 0x2A is 42, below 64, so the filler byte is a valid symbol in GF(64) as well as in GF(256).
  Bytes message(static_cast<std::size_t>(c.k), 0x2A), codeword(static_cast<std::size_t>(c.n));
  for (auto _ : state) {
    codec.encodeInto(message.data(), codeword.data());
    benchmark::DoNotOptimize(codeword.data());
  }
  countWords(state, c.n);
}

#ifdef VOKS_HAVE_LIBFEC
void decodeWithLibfec(benchmark::State& state, Case c) {
  const voks_bench::PeerCodec peer(c.field, c.n, c.k);
  // The word comes from the voks codec with the default seed, so libfec gets the same bytes and
  // erasures as decodeWithVoks does for this case.
  const voks_bench::DamagedWord d = voks_bench::damagedWord(codecOf(c), c.damage);
  Bytes word(d.received.size());
  for (auto _ : state) {
    std::copy(d.received.begin(), d.received.end(), word.begin());
    // libfec returns the number of corrected symbols, 0 for a clean word, and a negative value
    // when it cannot decode.
    if (peer.decode(word.data(), d.erasures) < 0) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(word.data());
  }
  if (word != d.sent) state.SkipWithError("not restored");
  countWords(state, c.n);
}

void encodeWithLibfec(benchmark::State& state, Case c) {
  const voks_bench::PeerCodec peer(c.field, c.n, c.k);
  Bytes codeword(static_cast<std::size_t>(c.n), 0x2A);
  for (auto _ : state) {
    // Only the parity is rewritten; the message bytes in front of it stay 0x2A from one iteration
    // to the next.
    peer.encode(codeword.data());
    benchmark::DoNotOptimize(codeword.data());
  }
  countWords(state, c.n);
}
#endif

std::string codeName(const Case& c) {
  return c.field.name() + "/n:" + std::to_string(c.n) + "/k:" + std::to_string(c.k);
}

int registerAll() {
  for (const Case& c : voks_bench::encodeCodes()) {
    benchmark::RegisterBenchmark(("Encode/voks/" + codeName(c)).c_str(), encodeWithVoks, c);
#ifdef VOKS_HAVE_LIBFEC
    benchmark::RegisterBenchmark(("Encode/libfec/" + codeName(c)).c_str(), encodeWithLibfec, c);
#endif
  }
  for (const Case& c : voks_bench::decodeCases()) {
    for (const Path path : {Path::Vector, Path::Pipeline}) {
      if (path == Path::Vector && c.field != voks_bench::kGF256) continue;  // no vector path there
      benchmark::RegisterBenchmark(
          ("Decode/" + std::string(pathName(path)) + "/" + solverName(c.solver) + "/" + caseName(c)).c_str(),
          decodeWithVoks, c, path);
    }
#ifdef VOKS_HAVE_LIBFEC
    // The row's name holds no solver, so a Euclid case would repeat it. No word is lost, as each
    // Euclid case in the grid has a Berlekamp-Massey twin.
    if (c.solver == Solver::BerlekampMassey)  // one libfec row per damaged word
      benchmark::RegisterBenchmark(("Decode/libfec/" + caseName(c)).c_str(), decodeWithLibfec, c);
#endif
  }
  return 0;
}

// The initialiser is there for its side effect: it registers the benchmarks during static
// initialisation, before main() runs them.
const int kRegistered = registerAll();

}  // namespace
