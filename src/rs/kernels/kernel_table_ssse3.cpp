// The SSSE3 level: 128-bit byte shuffles.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"

namespace voks {

const KernelTable kernelTableSsse3{CpuLevel::ssse3, compositeKernelsSsse3,
                                   compositeParityForAllSizes(ssse3CompositeParity),
                                   {rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3, rsLocatorValuesSsse3}};

}  // namespace voks
