// The locator's roots (Chien search) and the error values at them (Forney).
//
// Roots are listed by the exponent e of their locator X = alpha^e, the
// exponent of the staged word's coefficient that they designate (codeword
// byte n - 1 - e).
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_log_domain.hpp"

namespace voks {

// Tests the inverses alpha^(q-1-e) of the locators of the code's n
// positions, e = n - 1 down to 0, so the exponents come out falling. A
// locator of degree d has at most d roots, so finding d of them among the
// code's positions is exact, and fewer means that the word cannot be
// corrected inside the code. Returns the number listed; a constant locator
// has none. roots needs deg Lambda bytes. logs holds the tables of the
// locator's field.
std::int32_t rsChienSearch(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n, const LogDomain& logs);

// The same for a locator of degree 1, whose root is solved directly: no
// tables needed.
std::int32_t rsLinearRoot(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n);

// values[i] := X^(2-b) Omega(X^-1) / Lambda'(X^-1) for the root exponents
// roots[i], with r = alpha^b the code's first root; Omega is the evaluator
// built from 1 + S(x). Returns false, leaving the values incomplete, when the
// derivative vanishes at a root: the root is not simple. Computes in omega's
// field.
bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, std::uint32_t logFirstRoot);

// The same with the log-domain tables of omega's field at hand.
bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, std::uint32_t logFirstRoot, const LogDomain& logs);

}  // namespace voks
