// The composite kernels of a level's table (see rs/kernels/kernel_table.hpp).
#include "rs/gf256/kernels/composite_kernels.hpp"

#include "rs/kernels/kernel_table.hpp"

namespace voks {

const CompositeKernels& compositeKernelsAt(CpuLevel level) { return kernelTableAt(level).composite; }

const CompositeKernels& compositeKernels() {
  static const CompositeKernels& inUse = kernelTable().composite;
  return inUse;
}

}  // namespace voks
