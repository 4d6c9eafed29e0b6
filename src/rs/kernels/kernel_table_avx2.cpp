// The AVX2 level: 256-bit byte shuffles. The byte-wise pipeline's kernels
// have no wider twins, so the level runs the SSSE3 ones.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"

namespace voks {

const KernelTable kernelTableAvx2{CpuLevel::avx2, compositeKernelsAvx2,
                                  compositeParityForAllSizes(avx2CompositeParity),
                                  {rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3, rsLocatorValuesSsse3}};

}  // namespace voks
