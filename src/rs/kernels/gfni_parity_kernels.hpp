// The GFNI level's division by the generator, by remainder size. Its form
// pays for remainders of two to four chunks; a remainder of one chunk takes
// one 128-bit product per byte either way and the AVX2 form reads the powers
// in the nibble form that a decoder holds, and longer ones measured slower
// in this form (fewer instructions, more time), so those sizes run the AVX2
// division. The levels above GFNI share the table.
#pragma once

#include "rs/kernels/kernel_table.hpp"

namespace voks {

constexpr CompositeParityKernels gfniParityKernels() {
  CompositeParityKernels kernels = compositeParityForAllSizes(avx2CompositeParity);
  for (std::int32_t chunks = 2; chunks <= kGfniParityLongestRemainder; ++chunks)
    kernels[static_cast<std::size_t>(chunks - 1)] = gfniCompositeParity;
  return kernels;
}

}  // namespace voks
