// The answer comes from the compiler runtime's feature word (which for AVX2
// includes the operating system's saving of the registers). The level in use
// is asked once, on the first call, into a constant that every thread then
// reads: a decoding call asks for it several times, and short codes would
// feel the runtime's checks. Test builds can cap the level with
// VOKS_FORCED_CPU_LEVEL (a CpuLevel value).
#include "frame/cpu_level.hpp"

#include <initializer_list>

namespace voks {
namespace {

#ifdef VOKS_FORCED_CPU_LEVEL
constexpr CpuLevel kHighestLevel = static_cast<CpuLevel>(VOKS_FORCED_CPU_LEVEL);
#else
constexpr CpuLevel kHighestLevel = CpuLevel::gfni;
#endif

// With the runtime's feature word filled in.
bool featuresSupport(CpuLevel level) {
  switch (level) {
    case CpuLevel::scalar:
      return true;
    case CpuLevel::ssse3:
      return __builtin_cpu_supports("ssse3");
    case CpuLevel::avx2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("ssse3");
    case CpuLevel::gfni:
      return __builtin_cpu_supports("gfni") && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("ssse3");
  }
  return false;
}

}  // namespace

const char* cpuLevelName(CpuLevel level) {
  switch (level) {
    case CpuLevel::scalar:
      return "scalar";
    case CpuLevel::ssse3:
      return "ssse3";
    case CpuLevel::avx2:
      return "avx2";
    case CpuLevel::gfni:
      return "gfni";
  }
  return "unknown";
}

bool cpuSupports(CpuLevel level) {
  __builtin_cpu_init();  // in case a caller's constructor runs before the
                         // runtime's
  return featuresSupport(level);
}

CpuLevel cpuLevelInUse() {
  static const CpuLevel inUse = [] {
    __builtin_cpu_init();
    for (const CpuLevel level : {CpuLevel::gfni, CpuLevel::avx2, CpuLevel::ssse3})
      if (level <= kHighestLevel && featuresSupport(level)) return level;
    return CpuLevel::scalar;
  }();
  return inUse;
}

}  // namespace voks
