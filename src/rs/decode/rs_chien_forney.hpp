// The locator's roots (Chien search) and the error values at them (Forney).
//
// Roots are listed by the exponent e of their locator X = alpha^e, the
// exponent of the staged word's coefficient that they designate (codeword
// byte n - 1 - e).
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"

namespace voks {

// Tests the points alpha^1, alpha^2, ..., alpha^(q-1); each zero alpha^i is
// the inverse of a locator X = alpha^(q-1-i), so the exponents come out
// falling from q - 2. Stops once deg Lambda roots are listed. Returns the
// number listed; a constant locator has none.
std::int32_t rsChienSearch(std::uint8_t* roots, const PolyGF_8u& locator);

// values[i] := X^(2-b) Omega(X^-1) / Lambda'(X^-1) for the root exponents
// roots[i], with r = alpha^b the code's first root; Omega is the evaluator
// built from 1 + S(x). Returns false, leaving the values incomplete, when the
// derivative vanishes at a root: the root is not simple.
bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, const RSDecodeContext_8u& rs);

}  // namespace voks
