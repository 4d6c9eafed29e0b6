// The one choice of the kernels' level. Adding a level adds its line here.
#include "rs/kernels/kernel_table.hpp"

namespace voks {

const KernelTable& kernelTableAt(CpuLevel level) {
  switch (level) {
    case CpuLevel::gfni:
      return kernelTableGfni;
    case CpuLevel::avx2:
      return kernelTableAvx2;
    case CpuLevel::ssse3:
      return kernelTableSsse3;
    case CpuLevel::scalar:
      break;
  }
  return kernelTableScalar;
}

const KernelTable& kernelTable() {
  static const KernelTable& inUse = kernelTableAt(cpuLevelInUse());
  return inUse;
}

}  // namespace voks
