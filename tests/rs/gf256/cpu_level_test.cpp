// The kernels in use are those of the best level that the CPU runs, or of
// the forced level in a build that forces one.
#include <gtest/gtest.h>

#include "rs/gf256/composite_kernels.hpp"

namespace {

using voks::CpuLevel;

TEST(CpuLevel, TheKernelsInUseAreTheBestAllowed) {
#ifdef VOKS_FORCED_CPU_LEVEL
  const auto expected = static_cast<CpuLevel>(VOKS_FORCED_CPU_LEVEL);
  if (!voks::cpuSupports(expected)) GTEST_SKIP() << "this CPU does not run the forced level";
#else
  const CpuLevel expected = voks::cpuSupports(CpuLevel::ssse3) ? CpuLevel::ssse3 : CpuLevel::scalar;
#endif
  EXPECT_EQ(voks::compositeKernelLevel(), expected);
  EXPECT_EQ(voks::compositeKernels().level, expected);
}

TEST(CpuLevel, EachLevelHasItsOwnKernels) {
  EXPECT_TRUE(voks::cpuSupports(CpuLevel::scalar));
  for (CpuLevel level : {CpuLevel::scalar, CpuLevel::ssse3}) EXPECT_EQ(voks::compositeKernelsAt(level).level, level);
  EXPECT_NE(voks::compositeKernelsAt(CpuLevel::scalar).compositeEval16,
            voks::compositeKernelsAt(CpuLevel::ssse3).compositeEval16);
}

}  // namespace
