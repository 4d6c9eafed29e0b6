// The roots of a code grouped by their binary minimal polynomials.
//
// Conjugate roots z, z^2, z^4, ... share one minimal polynomial M over GF(2)
// (of degree 1, 2, 4 or 8), so a word's value at each of them is the value
// there of the word's remainder by M, a polynomial of degree below 8. As M
// is binary, the remainder can be taken one bit plane of the word at a
// time: plane p, the binary polynomial of bit p of every coefficient, has a
// remainder that is a byte, and a product by a power of x modulo M is a
// linear map of that byte, one affine instruction. The 32 roots of a code
// with first root alpha fall into 16 such cosets of 124 remainder
// coefficients in all, against 256 products of Horner's rule at the roots.
#pragma once

#include <array>
#include <cstdint>

#include "gf/gf_context.hpp"

namespace voks {

// The binary irreducible polynomials of degree 1, 2, 4 and 8 other than x:
// the minimal polynomials of the nonzero elements of any GF(256).
inline constexpr std::int32_t kMinimalPolynomialCount = 35;

// The affine instruction's matrices (row i in byte 7 - i) of products by
// powers of x modulo each minimal polynomial M, in increasing order of
// mask, taking a binary polynomial of degree below 8 (bit j the coefficient
// of x^j) to its product's remainder by M.
struct alignas(64) RemainderShifts {
  std::uint64_t byPower[8];         // entry l: by x^(8 (7 - l)), entry 7 the remainder by M itself
  std::uint64_t byPowerPast128[8];  // entry l: by x^(8 (7 - l) + 128)
  std::uint64_t byX32;              // by x^32
  std::uint64_t byX64;              // by x^64
};
alignas(64) extern const std::array<RemainderShifts, kMinimalPolynomialCount> remainderShifts;

// The mask of minimal polynomial i.
std::uint32_t minimalPolynomialMask(std::int32_t index);

// Where the cosets of up to kRootCosetRoots roots are kept (73 bytes): the
// coset of each root, the index of each coset's minimal polynomial in
// remainderShifts, the number of cosets (0 when the roots were not
// grouped), and the affine instruction's matrix of the change from the
// field's bytes to the product field (composite_product_field.hpp).
inline constexpr std::int32_t kRootCosetRoots = 32;
inline constexpr std::int32_t kCosetOfRootAt = 0;
inline constexpr std::int32_t kCosetPolynomialAt = kRootCosetRoots;
inline constexpr std::int32_t kCosetCountAt = 2 * kRootCosetRoots;
inline constexpr std::int32_t kFieldToProductAt = kCosetCountAt + 1;
inline constexpr std::int32_t kRootCosetBytes = kFieldToProductAt + 8;

// Groups count roots of the field by minimal polynomial into cosets
// (kRootCosetBytes bytes, unused entries zero); more than kRootCosetRoots
// roots, or a zero among them, are not grouped. nibbleImages are the
// catalogue row's images of the nibbles under the change to the composite
// representation.
void buildRootCosets(std::uint8_t* cosets, const GFContext_8u& field, const std::uint8_t* nibbleImages,
                     const std::uint8_t* roots, std::int32_t count);

}  // namespace voks
