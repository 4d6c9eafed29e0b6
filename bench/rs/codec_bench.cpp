// Encoding and decoding over GF(2^8) (generator 0x11D, first root 1): the
// vector path, the byte-wise pipeline on the same code, and libfec's char
// codec on the same words when it is installed, side by side in one run.
// Throughput counts codeword bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/bench_codes.hpp"

namespace {

using voks_bench::Bytes;
using voks_bench::Codec;
using voks_bench::Damage;
using voks_bench::Path;
using voks_bench::Solver;
using voks_bench::pathName;
using voks_bench::solverName;

struct Case {
  int n, k;
  Damage damage;
};

// (255, 223) clean, with 1, 8 and 16 errors, 32 erasures and 8 errors with
// 16 erasures; the shortened (204, 188) code clean and with 8 errors.
const Case kCases[] = {{255, 223, {0, 0}},  {255, 223, {1, 0}},  {255, 223, {8, 0}},  {255, 223, {16, 0}},
                       {255, 223, {0, 32}}, {255, 223, {8, 16}}, {204, 188, {0, 0}},  {204, 188, {8, 0}}};

std::string caseName(const Case& c) {
  return "n:" + std::to_string(c.n) + "/k:" + std::to_string(c.k) + "/errors:" + std::to_string(c.damage.errors) +
         "/erasures:" + std::to_string(c.damage.erasures);
}

Codec& codecFor(int n) {
  static Codec c255(255, 223), c204(204, 188);
  return n == 255 ? c255 : c204;
}

void decodeWithVoks(benchmark::State& state, Case c, Path path, Solver solver) {
  Codec& codec = codecFor(c.n);
  const voks_bench::DamagedWord d = voks_bench::damagedWord(codec, c.damage);
  Bytes word(d.received.size());
  for (auto _ : state) {
    std::copy(d.received.begin(), d.received.end(), word.begin());
    if (codec.decode(path, solver, d.erasures, word.data()) != vokOk) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(word.data());
  }
  if (word != d.sent) state.SkipWithError("not restored");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * c.n);
}

void encodeWithVoks(benchmark::State& state, int n, int k) {
  Codec& codec = codecFor(n);
  Bytes message(static_cast<std::size_t>(k), 0x5A), codeword(static_cast<std::size_t>(n));
  for (auto _ : state) {
    codec.encodeInto(message.data(), codeword.data());
    benchmark::DoNotOptimize(codeword.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}

#ifdef VOKS_HAVE_LIBFEC
void decodeWithLibfec(benchmark::State& state, Case c) {
  const voks_bench::PeerCodec peer(c.n, c.k);
  const voks_bench::DamagedWord d = voks_bench::damagedWord(codecFor(c.n), c.damage);
  Bytes word(d.received.size());
  for (auto _ : state) {
    std::copy(d.received.begin(), d.received.end(), word.begin());
    if (peer.decode(word.data(), d.erasures) < 0) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(word.data());
  }
  if (word != d.sent) state.SkipWithError("not restored");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * c.n);
}

void encodeWithLibfec(benchmark::State& state, int n, int k) {
  const voks_bench::PeerCodec peer(n, k);
  Bytes codeword(static_cast<std::size_t>(n), 0x5A);
  for (auto _ : state) {
    peer.encode(codeword.data());
    benchmark::DoNotOptimize(codeword.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}
#endif

int registerAll() {
  for (const auto& [n, k] : {std::pair{255, 223}, std::pair{204, 188}}) {
    const std::string code = "n:" + std::to_string(n) + "/k:" + std::to_string(k);
    benchmark::RegisterBenchmark(("Encode/voks/" + code).c_str(), encodeWithVoks, n, k);
#ifdef VOKS_HAVE_LIBFEC
    benchmark::RegisterBenchmark(("Encode/libfec/" + code).c_str(), encodeWithLibfec, n, k);
#endif
  }
  for (const Case& c : kCases) {
    for (const Solver solver : {Solver::BerlekampMassey, Solver::Euclid})
      for (const Path path : {Path::Vector, Path::Pipeline})
        benchmark::RegisterBenchmark(("Decode/" + std::string(pathName(path)) + "/" + solverName(solver) + "/" +
                                      caseName(c))
                                         .c_str(),
                                     decodeWithVoks, c, path, solver);
#ifdef VOKS_HAVE_LIBFEC
    benchmark::RegisterBenchmark(("Decode/libfec/" + caseName(c)).c_str(), decodeWithLibfec, c);
#endif
  }
  return 0;
}

const int kRegistered = registerAll();

}  // namespace
