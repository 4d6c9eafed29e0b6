// The Euclidean solver of the vector path: the divisions and Bezout updates
// of the byte-wise solver, each quotient digit's products with the divisor
// and with the Bezout factor 16 coefficients per step, in one kernel call.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"

namespace voks {

// As rsEuclid on x^(p+1) and t, on composite polynomials over a context
// whose toComposite is set. t (degree at most p) is only read: both
// remainders live in local storage.
void rsAcceleratedEuclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, std::int32_t stop,
                         const RSDecodeContext_8u& rs);

}  // namespace voks
