// The instruction-set levels of the library's vector kernels: which
// features each one needs, and which of them a set of features runs best.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "frame/cpu_features.hpp"

namespace voks {

// gfni is AVX2 with the Galois-field affine instructions on 256-bit
// registers; avx512 adds the 512-bit registers with their byte and word
// instructions (AVX-512 F, BW, VL and VBMI).
enum class CpuLevel : std::int32_t { scalar = 0, ssse3 = 1, avx2 = 2, gfni = 3, avx512 = 4 };

inline constexpr CpuLevel kCpuLevels[] = {CpuLevel::scalar, CpuLevel::ssse3, CpuLevel::avx2, CpuLevel::gfni,
                                          CpuLevel::avx512};

const char* cpuLevelName(CpuLevel level);

// Every feature that the kernels of a level use.
constexpr CpuFeatures featuresOf(CpuLevel level) {
  switch (level) {
    case CpuLevel::scalar:
      return {};
    case CpuLevel::ssse3:
      return CpuFeatures::ssse3;
    case CpuLevel::avx2:
      return CpuFeatures::ssse3 | CpuFeatures::avx2 | CpuFeatures::osSavesYmm;
    case CpuLevel::gfni:
      return CpuFeatures::ssse3 | CpuFeatures::avx2 | CpuFeatures::gfni | CpuFeatures::osSavesYmm;
    case CpuLevel::avx512:
      return CpuFeatures::ssse3 | CpuFeatures::avx2 | CpuFeatures::gfni | CpuFeatures::avx512f |
             CpuFeatures::avx512bw | CpuFeatures::avx512vl | CpuFeatures::avx512vbmi | CpuFeatures::osSavesYmm |
             CpuFeatures::osSavesZmm;
  }
  return {};
}

// The best level whose features the set holds in full. Real CPUs do not
// gain features in the order of the levels (GFNI without AVX2, AVX-512
// without GFNI), so each level is asked for all of its own.
constexpr CpuLevel bestLevelFor(CpuFeatures features) {
  for (const CpuLevel level : {CpuLevel::avx512, CpuLevel::gfni, CpuLevel::avx2, CpuLevel::ssse3})
    if (features.includes(featuresOf(level))) return level;
  return CpuLevel::scalar;
}

// The best level that the set runs with no feature beyond those of cap.
constexpr CpuLevel bestLevelWithin(CpuFeatures features, CpuLevel cap) {
  return bestLevelFor(features & featuresOf(cap));
}

// Whether this CPU (and the operating system) runs the level.
bool cpuSupports(CpuLevel level);

// The best level that this CPU runs, capped in test builds by a forced
// level; asked once. Cheap enough to ask at every call.
CpuLevel cpuLevelInUse();

}  // namespace voks
