// The two hot composite kernels at every level this CPU runs: evaluation of
// a 255-coefficient word at 16 and at 32 points (the syndromes of a
// (255, 223) code are one 32-point pass) and a 256-byte scale-and-add (the
// solvers' inner step). Bytes processed count coefficients, or source bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "rs/gf256/composite_kernels.hpp"

namespace {

using voks::CompositeKernels;
using voks::CpuLevel;

// The sizes keep each array on a 16-byte boundary within the aligned struct: points starts at 256,
// values at 384, dst at 416 and src at 672. A new or resized member should keep the later offsets
// multiples of 16.
struct alignas(16) Workspace {
  std::uint8_t coeffs[256];
  std::uint8_t points[128];
  std::uint8_t values[32];
  std::uint8_t dst[256];
  std::uint8_t src[256];
  Workspace() {
    // The fixed seed gives each benchmark and each level the same bytes, so their timings compare.
    std::mt19937 rng(7);
    for (auto* area : {coeffs, dst, src})
      for (std::size_t i = 0; i < 256; ++i) area[i] = static_cast<std::uint8_t>(rng());
    std::vector<std::uint8_t> roots(32);
    // Setting the low bit keeps a root from being zero: a drawn 0x00 becomes 0x01. Roots may still
    // repeat.
    for (auto& r : roots) r = static_cast<std::uint8_t>(rng() | 1);
    // The form takes 4 bytes per root, so 32 roots fill the 128 bytes of points.
    voks::compositeKernelsAt(CpuLevel::scalar).compositeMultiplierForm(points, roots.data(), 32);
  }
};

// Takes the level from the benchmark's first argument. On nullptr the state is already marked as
// skipped, and the caller must return before its timing loop.
const CompositeKernels* kernelsOrSkip(benchmark::State& state) {
  const auto level = static_cast<CpuLevel>(state.range(0));
  if (!voks::cpuSupports(level)) {
    state.SkipWithError("this CPU does not run the level");
    return nullptr;
  }
  state.SetLabel(level == CpuLevel::scalar ? "scalar" : "ssse3");
  return &voks::compositeKernelsAt(level);
}

constexpr std::int32_t kWord = 255;

void BM_Eval16(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeEval16(w.values, w.coeffs, kWord, w.points);
    // Together with the clobber below, this makes the compiler carry out the stores in every
    // iteration.
    benchmark::DoNotOptimize(w.values);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

void BM_Eval32(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeEval32(w.values, w.coeffs, kWord, w.points);
    benchmark::DoNotOptimize(w.values);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

// Does the work of BM_Eval32 in two passes over the coefficients. The second starts at byte 64,
// the form of root 16 (16 * 4), and the word is counted once so that the two rates compare
// directly.
void BM_Eval16Twice(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeEval16(w.values, w.coeffs, kWord, w.points);
    k->compositeEval16(w.values + 16, w.coeffs, kWord, w.points + 64);
    benchmark::DoNotOptimize(w.values);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

void BM_ScaleAdd(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    // dst is not reset, so each call adds into the previous result.
    k->compositeScaleAdd(w.dst, w.src, 256, 0x5B);
    benchmark::DoNotOptimize(w.dst);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 256);
}

// Arg takes an integer, to which a scoped enum does not convert implicitly; kernelsOrSkip casts it
// back.
constexpr auto kScalar = static_cast<std::int64_t>(CpuLevel::scalar);
constexpr auto kSsse3 = static_cast<std::int64_t>(CpuLevel::ssse3);

BENCHMARK(BM_Eval16)->Arg(kScalar)->Arg(kSsse3);
BENCHMARK(BM_Eval32)->Arg(kScalar)->Arg(kSsse3);
BENCHMARK(BM_Eval16Twice)->Arg(kScalar)->Arg(kSsse3);
BENCHMARK(BM_ScaleAdd)->Arg(kScalar)->Arg(kSsse3);

}  // namespace
