// Decoding on many threads at once: one shared decoder context of the
// (255, 223) code, each thread with its own work buffer and its own damaged
// word (16 errors), 1, 2, 4, ... threads up to the core count and the core
// count itself. Items count codewords, so items per second is the words per
// second of all threads together.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>

#include "support/bench_codes.hpp"

namespace {

using voks_bench::Bytes;
using voks_bench::Path;
using voks_bench::Solver;

void decodeOnThreads(benchmark::State& state, Path path) {
  const voks_bench::Codec& codec = voks_bench::codecFor(voks_bench::kGF256, 255, 223);
  const voks_bench::DamagedWord d = voks_bench::damagedWord(voks_bench::codecFor(voks_bench::kGF256, 255, 223),
                                                            {16, 0}, 42u + static_cast<unsigned>(state.thread_index()));
  Bytes word(d.received.size()), buffer(codec.decodeBufferSize());
  for (auto _ : state) {
    std::copy(d.received.begin(), d.received.end(), word.begin());
    if (codec.decode(path, Solver::BerlekampMassey, d.erasures, word.data(), buffer.data()) != vokOk)
      state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(word.data());
  }
  if (word != d.sent) state.SkipWithError("not restored");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

int registerAll() {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (const Path path : {Path::Vector, Path::Pipeline}) {
    auto* b = benchmark::RegisterBenchmark(
        ("DecodeThreads/" + std::string(voks_bench::pathName(path)) + "/BM/gf256/n:255/k:223/errors:16").c_str(),
        decodeOnThreads, path);
    for (int t = 1; t < cores; t *= 2) b->Threads(t);
    b->Threads(cores)->UseRealTime();
  }
  return 0;
}

const int kRegistered = registerAll();

}  // namespace
