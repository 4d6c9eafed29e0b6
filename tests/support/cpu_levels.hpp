// Tests that run once for each kernel level: a level whose features this
// CPU lacks shows up as skipped, with the features it lacks named. A build
// that caps the level in use still tests every level that the CPU runs.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/cpu_level.hpp"

namespace voks {

// The level's name, not its bytes, in the parameter of a failing test.
inline void PrintTo(CpuLevel level, std::ostream* out) { *out << cpuLevelName(level); }

}  // namespace voks

namespace voks_test {

// The levels whose kernels are vector code.
inline constexpr voks::CpuLevel kVectorLevels[] = {voks::CpuLevel::ssse3, voks::CpuLevel::avx2, voks::CpuLevel::gfni,
                                                   voks::CpuLevel::avx512};

// The features of the level that this CPU lacks, joined by "and".
inline std::string missingFeatures(voks::CpuLevel level) {
  using voks::CpuFeatures;
  struct Named {
    CpuFeatures::Feature feature;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {CpuFeatures::ssse3, "SSSE3"},
      {CpuFeatures::avx2, "AVX2"},
      {CpuFeatures::gfni, "GFNI"},
      {CpuFeatures::avx512f, "AVX-512F"},
      {CpuFeatures::avx512bw, "AVX-512BW"},
      {CpuFeatures::avx512vl, "AVX-512VL"},
      {CpuFeatures::avx512vbmi, "AVX-512VBMI"},
      {CpuFeatures::osSavesYmm, "the operating system's saving of the 256-bit registers"},
      {CpuFeatures::osSavesZmm, "the operating system's saving of the 512-bit and mask registers"},
  };
  std::string missing;
  for (const Named& named : kNames)
    if (voks::featuresOf(level).includes(named.feature) && !voks::cpuFeatures().includes(named.feature))
      missing += (missing.empty() ? "" : " and ") + std::string(named.name);
  return missing;
}

// A test of the level that is its parameter, skipped where the CPU lacks it.
class LevelTest : public ::testing::TestWithParam<voks::CpuLevel> {
 protected:
  void SetUp() override {
    if (!voks::cpuSupports(level()))
      GTEST_SKIP() << "this CPU lacks " << missingFeatures(level()) << ", which the " << voks::cpuLevelName(level())
                   << " level needs";
  }
  voks::CpuLevel level() const { return GetParam(); }
};

// The instance's name: the level's.
inline std::string levelName(const ::testing::TestParamInfo<voks::CpuLevel>& info) {
  return voks::cpuLevelName(info.param);
}

}  // namespace voks_test
