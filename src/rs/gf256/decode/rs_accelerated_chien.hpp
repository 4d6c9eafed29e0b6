// The Chien search of the vector decoder: the locator's roots among the
// code's positions.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"

namespace voks {

// Lists the exponents e < n, falling, at whose inverse locators beta^-e the
// composite locator vanishes, at most its degree of them, and returns their
// number. A locator of degree 4 or less is solved by formulas, which list
// its roots exactly when it has as many distinct ones as its degree inside
// the code and none otherwise: fewer roots than the degree fail decoding
// either way.
std::int32_t rsAcceleratedChienSearch(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs);

}  // namespace voks
