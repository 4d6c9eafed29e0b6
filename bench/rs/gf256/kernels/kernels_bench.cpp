// The hot composite kernels at every level this CPU runs: evaluation of a
// 255-coefficient word at one and at two groups of 16 points, the 32
// syndromes of a (255, 223) word by blocks, and at 4, 16 and 32 roots of
// the word as it lies (field bytes) as a decoder takes them, a locator of degree 16 at all
// 256 powers of beta (a Chien search) by one call per group and by one call
// for all groups, a 256-byte scale-and-add (the solvers' inner step), the
// 32 Berlekamp-Massey iterations of a (255, 223) word with 16 errors and the
// 32 erasure factors that start the iterations of a word with 32 erasures.
// Bytes processed count coefficients or source bytes; the iterations and
// the factors count items.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "rs/gf256/field/composite_arithmetic.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "voks.h"

namespace {

using voks::CompositeKernels;
using voks::CpuLevel;

struct alignas(16) Workspace {
  std::uint8_t coeffs[256];
  alignas(16) std::uint8_t points[256];
  alignas(16) std::uint8_t forms[1024];
  alignas(16) std::uint8_t word[256] = {};
  alignas(16) std::uint8_t blockMultipliers[32];
  std::uint8_t values[32];
  std::uint8_t dst[256];
  std::uint8_t src[256];
  Workspace() {
    std::mt19937 rng(7);
    for (auto* area : {coeffs, dst, src})
      for (std::size_t i = 0; i < 256; ++i) area[i] = static_cast<std::uint8_t>(rng());
    for (auto& p : points) p = static_cast<std::uint8_t>(rng());
    voks::compositeKernelsAt(CpuLevel::scalar).compositeMultiplierForm(forms, points, 256);
    for (std::size_t i = 0; i < 255; ++i) word[i] = coeffs[i];
    for (std::size_t j = 0; j < 32; ++j) {
      std::uint8_t power = 1;
      for (int e = 0; e < 16; ++e) power = voks::compositeMul(power, points[j]);
      blockMultipliers[j] = power;
    }
  }
};

const CompositeKernels* kernelsOrSkip(benchmark::State& state) {
  const auto level = static_cast<CpuLevel>(state.range(0));
  if (!voks::cpuSupports(level)) {
    state.SkipWithError("this CPU does not run the level");
    return nullptr;
  }
  state.SetLabel(voks::cpuLevelName(level));
  return &voks::compositeKernelsAt(level);
}

constexpr std::int32_t kWord = 255;

void BM_Eval16(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeEvalGroups(w.values, w.coeffs, kWord, w.points, 1);
    benchmark::DoNotOptimize(w.values);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

void BM_EvalTwoGroups(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeEvalGroups(w.values, w.coeffs, kWord, w.points, 2);
    benchmark::DoNotOptimize(w.values);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

void BM_Eval16Twice(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeEvalGroups(w.values, w.coeffs, kWord, w.points, 1);
    k->compositeEvalGroups(w.values + 16, w.coeffs, kWord, w.points + 16, 1);
    benchmark::DoNotOptimize(w.values);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

// The syndromes of a (255, 223) word as it lies at alpha .. alpha^count of
// 0x11D (4, 16 and 32 roots): by Horner's rule at the roots, or through the
// roots' cosets.
void wordSyndromes(benchmark::State& state, bool throughCosets) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  alignas(16) std::uint8_t images[32];
  const voks::Gf256CatalogRow& row = *voks::gf256FindCatalogRow(0x11D);
  std::copy(row.nibbleImages, row.nibbleImages + 32, images);
  std::int32_t fieldBytes = 0;
  (void)voksGFGetSize_8u(8, &fieldBytes);
  std::vector<std::uint8_t> field(static_cast<std::size_t>(fieldBytes));
  const std::uint8_t polynomial[9] = {1, 0, 1, 1, 1, 0, 0, 0, 1};
  (void)voksGFInit_8u(8, polynomial, reinterpret_cast<GFContext_8u*>(field.data()));
  const auto& gf = *reinterpret_cast<const GFContext_8u*>(field.data());
  const auto roots = static_cast<std::int32_t>(state.range(1));
  for (std::int32_t j = 0; j < roots; ++j) w.points[j] = gf.expTable[j + 1];
  std::uint8_t cosets[voks::kRootCosetBytes];
  voks::buildRootCosets(cosets, gf, row.nibbleImages, w.points, roots);
  for (auto _ : state) {
    if (throughCosets)
      k->compositeCosetSyndromes(w.dst, w.word, kWord, images, w.points, roots, cosets);
    else
      k->compositeWordSyndromes(w.dst, w.word, kWord, images, w.points, roots);
    benchmark::DoNotOptimize(w.dst);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

void BM_WordSyndromes(benchmark::State& state) { wordSyndromes(state, false); }
void BM_CosetSyndromes(benchmark::State& state) { wordSyndromes(state, true); }

// The 32 syndromes of a (255, 223) word.
void BM_Syndromes(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeSyndromes(w.values, w.word, kWord, w.blockMultipliers, w.forms, 32);
    benchmark::DoNotOptimize(w.values);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWord);
}

constexpr std::int32_t kLocator = 17;

void BM_ChienBy16(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    for (int g = 0; g < 16; ++g) k->compositeEvalGroups(w.dst + 16 * g, w.coeffs, kLocator, w.points + 16 * g, 1);
    benchmark::DoNotOptimize(w.dst);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kLocator);
}

void BM_ChienAllGroups(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeEvalGroups(w.dst, w.coeffs, kLocator, w.points, 16);
    benchmark::DoNotOptimize(w.dst);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kLocator);
}

void BM_ScaleAdd(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  Workspace w;
  for (auto _ : state) {
    k->compositeScaleAdd(w.dst, w.src, 256, 0x5B);
    benchmark::DoNotOptimize(w.dst);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 256);
}

// One call per benchmark iteration on 128 bytes of rows, copied afresh each
// time; items count the steps of a call.
template <typename Call>
void onFreshRows(benchmark::State& state, std::int64_t steps, Call call) {
  Workspace w;
  std::uint8_t rows[128];
  for (auto _ : state) {
    std::copy(w.src, w.src + sizeof rows, rows);
    call(rows, w);
    benchmark::DoNotOptimize(rows);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * steps);
}

// Random rows: their discrepancies are random and almost never zero, and
// the length changes at every other iteration, as with 16 errors.
void BM_BerlekampMasseyIterations(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  onFreshRows(state, 32, [k](std::uint8_t* rows, const Workspace&) {
    k->compositeBerlekampMasseyIterations(rows, 2, 0, 32);
  });
}

// Two rows of three groups, 32 factors.
void BM_ErasureFactors(benchmark::State& state) {
  const CompositeKernels* k = kernelsOrSkip(state);
  if (k == nullptr) return;
  onFreshRows(state, 32,
              [k](std::uint8_t* rows, const Workspace& w) { k->compositeMulFactors[1](rows, 3, 2, w.dst, 32); });
}

void atEveryLevel(benchmark::internal::Benchmark* b) {
  for (const CpuLevel level : voks::kCpuLevels) b->Arg(static_cast<std::int64_t>(level));
}

BENCHMARK(BM_Eval16)->Apply(atEveryLevel);
BENCHMARK(BM_EvalTwoGroups)->Apply(atEveryLevel);
BENCHMARK(BM_Eval16Twice)->Apply(atEveryLevel);
BENCHMARK(BM_Syndromes)->Apply(atEveryLevel);
BENCHMARK(BM_WordSyndromes)->Apply([](benchmark::internal::Benchmark* b) {
  for (const CpuLevel level : voks::kCpuLevels)
    for (const std::int64_t roots : {4, 16, 32}) b->Args({static_cast<std::int64_t>(level), roots});
});
BENCHMARK(BM_CosetSyndromes)->Apply([](benchmark::internal::Benchmark* b) {
  for (const CpuLevel level : {CpuLevel::gfni, CpuLevel::avx512})
    for (const std::int64_t roots : {4, 16, 32}) b->Args({static_cast<std::int64_t>(level), roots});
});
BENCHMARK(BM_ChienBy16)->Apply(atEveryLevel);
BENCHMARK(BM_ChienAllGroups)->Apply(atEveryLevel);
BENCHMARK(BM_ScaleAdd)->Apply(atEveryLevel);
BENCHMARK(BM_BerlekampMasseyIterations)->Apply(atEveryLevel);
BENCHMARK(BM_ErasureFactors)->Apply(atEveryLevel);

}  // namespace
