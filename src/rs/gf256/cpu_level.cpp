// The one place that asks the CPU what it runs, and picks the kernels.
//
// The question is asked at every call rather than answered once into a
// variable: the answer comes from the compiler runtime's feature word, a load
// and a bit test, so no state of the library's own is needed. Test builds
// can cap the level with VOKS_FORCED_CPU_LEVEL (a CpuLevel value).
#include "rs/gf256/composite_kernels.hpp"

namespace voks {
namespace {

#ifdef VOKS_FORCED_CPU_LEVEL
constexpr CpuLevel kHighestLevel = static_cast<CpuLevel>(VOKS_FORCED_CPU_LEVEL);
#else
constexpr CpuLevel kHighestLevel = CpuLevel::ssse3;
#endif

}  // namespace

bool cpuSupports(CpuLevel level) {
  __builtin_cpu_init();  // in case a caller's constructor runs before the runtime's
  switch (level) {
    case CpuLevel::scalar:
      return true;
    case CpuLevel::ssse3:
      return __builtin_cpu_supports("ssse3");
  }
  return false;
}

CpuLevel compositeKernelLevel() {
  if (kHighestLevel >= CpuLevel::ssse3 && cpuSupports(CpuLevel::ssse3)) return CpuLevel::ssse3;
  return CpuLevel::scalar;
}

const CompositeKernels& compositeKernelsAt(CpuLevel level) {
  return level == CpuLevel::ssse3 ? compositeKernelsSsse3 : compositeKernelsScalar;
}

const CompositeKernels& compositeKernels() { return compositeKernelsAt(compositeKernelLevel()); }

}  // namespace voks
