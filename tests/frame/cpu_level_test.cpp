// The kernels in use are those of the best level that the CPU runs, or of
// the forced level in a build that forces one.
#include <gtest/gtest.h>

#include "frame/cpu_level.hpp"
#include "rs/gf256/composite_kernels.hpp"

namespace {

using voks::CpuLevel;

TEST(CpuLevel, TheLevelInUseIsTheBestAllowed) {
#ifdef VOKS_FORCED_CPU_LEVEL
  const auto expected = static_cast<CpuLevel>(VOKS_FORCED_CPU_LEVEL);
  if (!voks::cpuSupports(expected)) GTEST_SKIP() << "this CPU does not run the forced level";
#else
  CpuLevel expected = CpuLevel::scalar;
  for (const CpuLevel level : voks::kCpuLevels)
    if (voks::cpuSupports(level)) expected = level;
#endif
  EXPECT_EQ(voks::cpuLevelInUse(), expected) << voks::cpuLevelName(voks::cpuLevelInUse());
  EXPECT_EQ(voks::compositeKernels().level, expected);
}

TEST(CpuLevel, EachLevelHasItsOwnKernels) {
  EXPECT_TRUE(voks::cpuSupports(CpuLevel::scalar));
  for (const CpuLevel level : voks::kCpuLevels) EXPECT_EQ(voks::compositeKernelsAt(level).level, level);
  EXPECT_NE(voks::compositeKernelsAt(CpuLevel::scalar).compositeEvalGroups,
            voks::compositeKernelsAt(CpuLevel::ssse3).compositeEvalGroups);
  EXPECT_NE(voks::compositeKernelsAt(CpuLevel::ssse3).compositeSyndromes,
            voks::compositeKernelsAt(CpuLevel::avx2).compositeSyndromes);
}

}  // namespace
