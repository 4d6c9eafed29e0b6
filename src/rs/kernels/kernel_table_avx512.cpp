// The AVX-512 level: the 512-bit registers with the Galois-field
// instructions. It divides by the generator as the GFNI level does, and the
// byte-wise pipeline runs the SSSE3 kernels.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"
#include "rs/kernels/gfni_parity_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"

namespace voks {

const KernelTable kernelTableAvx512{CpuLevel::avx512, compositeKernelsAvx512, gfniParityKernels(),
                                    {rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3, rsLocatorValuesSsse3}};

}  // namespace voks
