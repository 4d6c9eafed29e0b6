// Products with the erasure locator's linear factors (1 + X x), X = alpha^e
// for the exponent e of each erased byte.
#pragma once

#include "poly/poly_object.hpp"
#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

// p := p times the factor of every listed erasure, in list order, in p's
// field (X = expTable[e]); p needs room for the count more degrees.
void rsMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures);

}  // namespace voks
