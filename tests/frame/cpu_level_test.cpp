// The level that a set of CPU features runs, and the kernels in use: those
// of the best level that the CPU runs, or of the best within the forced
// level in a build that forces one.
#include <gtest/gtest.h>

#include "frame/cpu_level.hpp"
#include "rs/gf256/decode/rs_accelerated_roots.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"

namespace {

using voks::CpuFeatures;
using voks::CpuLevel;

// One row of the table below: a set of feature bits and the level that bestLevelFor must return
// for it. The text only labels a failing row.
struct Machine {
  const char* what;
  std::uint32_t features;
  CpuLevel best;
};

TEST(CpuLevel, EachFeatureSetRunsTheBestLevelItHoldsInFull) {
  // The AVX2 level needs all three bits: rows that lack ssse3 or osSavesYmm expect a lower level.
  constexpr std::uint32_t avx2 = CpuFeatures::ssse3 | CpuFeatures::avx2 | CpuFeatures::osSavesYmm;
  // Holds neither ssse3, avx2 nor gfni, so a row can join this set to an incomplete lower level.
  constexpr std::uint32_t avx512 = CpuFeatures::avx512f | CpuFeatures::avx512bw | CpuFeatures::avx512vl |
                                   CpuFeatures::avx512vbmi | CpuFeatures::osSavesZmm;
  // Most rows leave out one requirement. A gap low down caps the result whatever lies above it:
  // GFNI with all the AVX-512 bits but no avx2 expects ssse3, and AVX2 with GFNI but no ssse3
  // expects scalar.
  const Machine machines[] = {
      {"none", 0, CpuLevel::scalar},
      {"SSSE3", CpuFeatures::ssse3, CpuLevel::ssse3},
      {"GFNI without AVX2", CpuFeatures::ssse3 | CpuFeatures::gfni, CpuLevel::ssse3},
      {"AVX2 without the OS saving ymm", CpuFeatures::ssse3 | CpuFeatures::avx2 | CpuFeatures::gfni, CpuLevel::ssse3},
      {"AVX2 without GFNI", avx2, CpuLevel::avx2},
      {"AVX-512BW without GFNI", avx2 | avx512, CpuLevel::avx2},
      {"GFNI and AVX2 without SSSE3", CpuFeatures::avx2 | CpuFeatures::gfni | CpuFeatures::osSavesYmm,
       CpuLevel::scalar},
      {"GFNI and AVX2", avx2 | CpuFeatures::gfni, CpuLevel::gfni},
      {"GFNI and AVX-512 without the OS saving zmm", avx2 | CpuFeatures::gfni | CpuFeatures::avx512f |
           CpuFeatures::avx512bw | CpuFeatures::avx512vl | CpuFeatures::avx512vbmi, CpuLevel::gfni},
      {"GFNI and AVX-512BW without VBMI", avx2 | CpuFeatures::gfni | CpuFeatures::avx512f | CpuFeatures::avx512bw |
           CpuFeatures::avx512vl | CpuFeatures::osSavesZmm, CpuLevel::gfni},
      {"GFNI and AVX-512 without AVX2", CpuFeatures::ssse3 | CpuFeatures::gfni | avx512, CpuLevel::ssse3},
      {"everything", avx2 | avx512 | CpuFeatures::gfni, CpuLevel::avx512},
  };
  for (const Machine& machine : machines)
    EXPECT_EQ(voks::bestLevelFor(machine.features), machine.best) << machine.what;
}

TEST(CpuLevel, ACapKeepsOnlyItsOwnLevelsFeatures) {
  constexpr std::uint32_t all = CpuFeatures::ssse3 | CpuFeatures::avx2 | CpuFeatures::gfni |
                                CpuFeatures::osSavesYmm | CpuFeatures::avx512f | CpuFeatures::avx512bw |
                                CpuFeatures::avx512vl | CpuFeatures::avx512vbmi | CpuFeatures::osSavesZmm;
  // With every feature present the cap alone decides, so each listed level must be reachable as a
  // result.
  for (const CpuLevel cap : voks::kCpuLevels) EXPECT_EQ(voks::bestLevelWithin(all, cap), cap);
  // A CPU with GFNI but no AVX2, capped at gfni, still runs no AVX2.
  EXPECT_EQ(voks::bestLevelWithin(CpuFeatures::ssse3 | CpuFeatures::gfni, CpuLevel::gfni), CpuLevel::ssse3);
  // A cap is an upper bound and never raises the level: SSSE3 alone, capped at avx2, stays at
  // ssse3.
  EXPECT_EQ(voks::bestLevelWithin(CpuFeatures::ssse3, CpuLevel::avx2), CpuLevel::ssse3);
}

TEST(CpuLevel, TheLevelInUseIsTheBestAllowed) {
#ifdef VOKS_FORCED_CPU_LEVEL
  const auto forced = static_cast<CpuLevel>(VOKS_FORCED_CPU_LEVEL);
  // On such a CPU the level in use falls below the forced one, so the equalities below could not
  // hold.
  if (!voks::cpuSupports(forced)) GTEST_SKIP() << "this CPU does not run the forced level";
  const CpuLevel expected = forced;
#else
  CpuLevel expected = CpuLevel::scalar;
  // No break: the last supported level wins, which relies on kCpuLevels running from the lowest
  // level to the highest.
  for (const CpuLevel level : voks::kCpuLevels)
    if (voks::cpuSupports(level)) expected = level;
#endif
  EXPECT_EQ(voks::cpuLevelInUse(), expected) << voks::cpuLevelName(voks::cpuLevelInUse());
  // The kernel table and the composite kernels are fetched through separate accessors, so each
  // must agree with the level in use.
  EXPECT_EQ(voks::kernelTable().level, expected);
  EXPECT_EQ(voks::compositeKernels().level, expected);
}

TEST(CpuLevel, EachLevelHasATableOfItsOwnWithEveryKernel) {
  EXPECT_TRUE(voks::cpuSupports(CpuLevel::scalar));
  for (const CpuLevel level : voks::kCpuLevels) {
    const voks::KernelTable& table = voks::kernelTableAt(level);
    // Catches a case of kernelTableAt that returns another level's table, or a table defined with
    // the wrong level.
    EXPECT_EQ(table.level, level);
    // The composite kernels are a reference to an object defined elsewhere, which carries its own
    // level; a table could name another level's by mistake.
    EXPECT_EQ(table.composite.level, level);
    EXPECT_GE(table.composite.formulaRootsDegree, 1);
    EXPECT_LE(table.composite.formulaRootsDegree, voks::kLargestFormulaDegree);
    // Covers all 16 remainder sizes, including the entries that the GFNI and AVX-512 tables
    // replace one by one.
    for (const voks::CompositeParityKernel parity : table.compositeParity) EXPECT_NE(parity, nullptr);
    // An initialiser left out of a table's braces would compile and leave a null pointer, hence a
    // check for each member.
    EXPECT_NE(table.pipeline.syndromes, nullptr);
    EXPECT_NE(table.pipeline.powerSums, nullptr);
    EXPECT_NE(table.pipeline.locatorValues, nullptr);
  }
  // Compares only pairs of levels expected to have kernels of their own. The pipeline's check
  // stops at ssse3 because the higher tables name the SSSE3 pipeline kernels.
  EXPECT_NE(voks::compositeKernelsAt(CpuLevel::scalar).compositeConvert,
            voks::compositeKernelsAt(CpuLevel::ssse3).compositeConvert);
  EXPECT_NE(voks::compositeKernelsAt(CpuLevel::ssse3).compositeSyndromes,
            voks::compositeKernelsAt(CpuLevel::avx2).compositeSyndromes);
  EXPECT_NE(voks::kernelTableAt(CpuLevel::scalar).pipeline.syndromes,
            voks::kernelTableAt(CpuLevel::ssse3).pipeline.syndromes);
}

}  // namespace
