// The AVX-512 level: the 512-bit registers with the Galois-field
// instructions. Its division takes remainders of one and two chunks; longer
// ones divide as the GFNI level does. The byte-wise pipeline runs the SSSE3
// kernels.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"
#include "rs/gf256/kernels/avx512/composite_kernels_avx512.hpp"
#include "rs/kernels/gfni_parity_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"

namespace voks {
namespace {

constexpr CompositeParityKernels avx512Parity() {
  CompositeParityKernels kernels = gfniParityKernels();
  for (std::int32_t chunks = 1; chunks <= kAvx512ParityLongestRemainder; ++chunks)
    kernels[static_cast<std::size_t>(chunks - 1)] = avx512CompositeParity;
  return kernels;
}

}  // namespace

const KernelTable kernelTableAvx512{CpuLevel::avx512, compositeKernelsAvx512, avx512Parity(),
                                    {rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3, rsLocatorValuesSsse3}};

}  // namespace voks
