// The GFNI level: AVX2 with the Galois-field affine and multiply
// instructions. The byte-wise pipeline runs the SSSE3 kernels.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"
#include "rs/kernels/gfni_parity_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"

namespace voks {

const KernelTable kernelTableGfni{CpuLevel::gfni, compositeKernelsGfni, gfniParityKernels(),
                                  {rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3, rsLocatorValuesSsse3}};

}  // namespace voks
