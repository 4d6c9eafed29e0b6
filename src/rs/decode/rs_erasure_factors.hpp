// Products with the erasure locator's linear factors (1 + X x), X = alpha^e
// for the exponent e of each erased byte.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

// p := p (1 + x X) in place, X non-zero; p needs room for one more degree.
void rsMulLinearFactor(PolyGF_8u& p, std::uint8_t x);

// p := p times the factor of every listed erasure, in list order; p needs
// room for the count more degrees.
void rsMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures, const RSDecodeContext_8u& rs);

}  // namespace voks
