// The level in use is chosen once, on the first call, into a constant that
// every thread then reads: a decoding call asks for it several times, and
// short codes would feel the reading of the CPU's features. Test builds can
// cap the level with VOKS_FORCED_CPU_LEVEL (a CpuLevel value): the level in
// use is then the best that the CPU runs with the cap's features alone.
#include "frame/cpu_level.hpp"

namespace voks {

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
    case CpuLevel::avx512:
      return "avx512";
  }
  return "unknown";
}

bool cpuSupports(CpuLevel level) { return cpuFeatures().includes(featuresOf(level)); }

CpuLevel cpuLevelInUse() {
#ifdef VOKS_FORCED_CPU_LEVEL
  static const CpuLevel inUse = bestLevelWithin(cpuFeatures(), static_cast<CpuLevel>(VOKS_FORCED_CPU_LEVEL));
#else
  static const CpuLevel inUse = bestLevelFor(cpuFeatures());
#endif
  return inUse;
}

}  // namespace voks
