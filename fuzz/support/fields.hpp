// Field contexts for the coding targets, from a list of generators: every
// m from 2 to 8, primitive ones and some in which x is not primitive.
#pragma once

#include <cstdint>
#include <iterator>

#include "support/binary_poly.hpp"
#include "support/fuzz_input.hpp"
#include "support/odd_blocks.hpp"
#include "voks.h"

namespace voks_fuzz {

inline constexpr std::uint32_t kGenerators[] = {0x7,  0xB,  0x13,  0x1F,  0x25,  0x43,
                                                0x89, 0x11D, 0x11B, 0x187, 0x12B};

// One of the generators, chosen by the input.
inline std::uint32_t chooseGenerator(Input& in) { return kGenerators[in.byte() % std::size(kGenerators)]; }

// A field context for a generator mask, at an odd address.
inline GFContext_8u* fieldContext(OddBlocks& blocks, std::uint32_t mask) {
  const int m = voks_test::binaryDegree(mask);
  auto* gf = blocks.object<GFContext_8u>([m](std::int32_t* s) { return voksGFGetSize_8u(m, s); });
  require(voksGFInit_8u(m, voks_test::binaryCoefficients(mask, m).data(), gf) == vokOk);
  return gf;
}

}  // namespace voks_fuzz
