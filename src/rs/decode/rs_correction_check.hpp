// Whether a set of corrections turns the received word into a codeword.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"

namespace voks {

// The corrections add values[j] at the staged word's exponents roots[j].
// They leave a codeword exactly when, at every root z_i = r alpha^i of the
// code (r = alpha^logFirstRoot), the correction polynomial's value
// sum_j values[j] z_i^roots[j] equals the received word's syndrome S_(i+1).
// syndromes holds S_1..S_p on entry and is used up. Costs about p products
// per non-zero value, far fewer than recomputing the syndromes of the
// corrected word. Works in any representation whose tables gf holds.
bool rsCorrectionsCancelSyndromes(std::uint8_t* syndromes, std::int32_t parity, const std::uint8_t* roots,
                                  const std::uint8_t* values, std::int32_t count, std::uint32_t logFirstRoot,
                                  const GFContext_8u& gf);

}  // namespace voks
