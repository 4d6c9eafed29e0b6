// The choice of the kernels' level, made once from the level in use.
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {

const CompositeKernels& compositeKernelsAt(CpuLevel level) {
  switch (level) {
    case CpuLevel::gfni:
      return compositeKernelsGfni;
    case CpuLevel::avx2:
      return compositeKernelsAvx2;
    case CpuLevel::ssse3:
      return compositeKernelsSsse3;
    case CpuLevel::scalar:
      break;
  }
  return compositeKernelsScalar;
}

const CompositeKernels& compositeKernels() {
  static const CompositeKernels& inUse = compositeKernelsAt(cpuLevelInUse());
  return inUse;
}

}  // namespace voks
