// The GFNI level: AVX2 with the Galois-field affine and multiply
// instructions. Its division pays for remainders of two to four chunks; a
// remainder of one chunk takes one 128-bit product per byte either way and
// the AVX2 form reads the powers in the nibble form that a decoder holds,
// and longer ones measured slower in this form (fewer instructions, more
// time), so those sizes run the AVX2 division. The byte-wise pipeline runs
// the SSSE3 kernels.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"

namespace voks {
namespace {

constexpr CompositeParityKernels gfniParity() {
  CompositeParityKernels kernels = compositeParityForAllSizes(avx2CompositeParity);
  for (std::int32_t chunks = 2; chunks <= kGfniParityLongestRemainder; ++chunks)
    kernels[static_cast<std::size_t>(chunks - 1)] = gfniCompositeParity;
  return kernels;
}

}  // namespace

const KernelTable kernelTableGfni{CpuLevel::gfni, compositeKernelsGfni, gfniParity(),
                                  {rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3, rsLocatorValuesSsse3}};

}  // namespace voks
