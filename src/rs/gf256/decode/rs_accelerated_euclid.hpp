// The Euclidean solver of the vector path: the divisions and Bezout updates
// of the byte-wise solver, each quotient digit's products with the divisor
// and with the Bezout factor 16 coefficients per step, in one kernel call.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"

namespace voks {

// As rsEuclid, on composite polynomials over a context whose toComposite is
// set. t (degree at most p) is read, d (x^(p+1)) is not needed: both
// remainder slots live in local storage.
void rsAcceleratedEuclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, PolyGF_8u& d, std::int32_t stop,
                         const RSDecodeContext_8u& rs);

}  // namespace voks
