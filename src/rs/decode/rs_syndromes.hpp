// The syndromes S_j = R(r alpha^(j-1)), j = 1..p, of a staged word R: its
// values at the code's roots.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"

namespace voks {

// syndromes[j] := the value of the n received coefficients (lowest power
// first) at roots[j], for j = 0 .. parity - 1. The roots are non-zero.
void rsComputeSyndromes(std::uint8_t* syndromes, const std::uint8_t* received, std::int32_t n,
                        const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf);

}  // namespace voks
