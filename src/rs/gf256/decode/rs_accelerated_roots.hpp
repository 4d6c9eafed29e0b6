// The roots of a locator of degree 1 to 4 by formulas, in place of a search
// over the code's positions.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"

namespace voks {

// The largest degree that rsLocatorRootsByFormula solves.
inline constexpr std::int32_t kLargestFormulaDegree = 4;

// For a locator of degree d, 1 <= d <= 4, in the composite representation:
// when it has d distinct roots 1 / X with exponents e = log X below n, lists
// the exponents in roots, falling, and returns d; otherwise returns 0 and
// roots holds nothing of use. So the result equals a search's whenever a
// search finds d roots, the only case in which decoding goes on.
std::int32_t rsLocatorRootsByFormula(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs);

}  // namespace voks
