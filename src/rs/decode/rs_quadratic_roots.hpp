// The roots of a locator of degree 2 by a formula, in place of a search over
// the code's positions, for fields whose decoder context keeps a table of
// the roots of y^2 + y = c.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "poly/poly_object.hpp"

namespace voks {

// What a quadratic-root table holds for a c with no root: 1, which is odd.
inline constexpr std::uint8_t kNoQuadraticRoot = 1;

// table[c], c < q, := the even root y (bit 0 clear) of y^2 + y = c; the
// other is y + 1. y -> y^2 + y is linear over GF(2) and takes y and y + 1
// to the same c, so half of the c have two roots and the rest none, for
// which the table holds kNoQuadraticRoot.
void rsFillQuadraticRoots(std::uint8_t* table, const GFContext_8u& gf);

// For a locator Lambda_0 + Lambda_1 x + Lambda_2 x^2 of degree 2 in the
// field of the table: when it has two distinct roots 1 / X with exponents
// e = log X below n, lists the exponents in roots, falling, and returns 2;
// otherwise returns 0 and roots holds nothing of use. So the result equals
// a search's whenever a search finds two roots, the only case in which
// decoding goes on.
std::int32_t rsQuadraticRoots(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n,
                              const std::uint8_t* table);

// The same for the coefficients Lambda_0, Lambda_1, Lambda_2 over a field
// given by its exponent and logarithm tables, order = q - 1, and its table
// of quadratic roots: the vector path's composite tables serve so.
std::int32_t rsQuadraticRoots(std::uint8_t* roots, const std::uint8_t* coeffs, std::int32_t n,
                              const std::uint8_t* table, const std::uint8_t* exp, const std::uint8_t* log,
                              std::uint32_t order);

}  // namespace voks
