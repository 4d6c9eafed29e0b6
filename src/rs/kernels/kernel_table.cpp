// The table in use, picked once.
#include "rs/kernels/kernel_table.hpp"

namespace voks {

const KernelTable& kernelTable() {
  static const KernelTable& inUse = kernelTableAt(cpuLevelInUse());
  return inUse;
}

}  // namespace voks
