// The instruction-set levels of the library's vector kernels, and the one
// place that asks the CPU which of them it runs.
#pragma once

#include <cstdint>

namespace voks {

// gfni is AVX2 with the Galois-field affine instructions on 256-bit registers.
enum class CpuLevel : std::int32_t { scalar = 0, ssse3 = 1, avx2 = 2, gfni = 3 };

inline constexpr CpuLevel kCpuLevels[] = {CpuLevel::scalar, CpuLevel::ssse3, CpuLevel::avx2, CpuLevel::gfni};

const char* cpuLevelName(CpuLevel level);

// Whether this CPU (and, for AVX2 and above, the operating system) runs the
// level.
bool cpuSupports(CpuLevel level);

// The best level that this CPU runs, capped in test builds by a forced
// level. Cheap enough to ask at every call.
CpuLevel cpuLevelInUse();

}  // namespace voks
