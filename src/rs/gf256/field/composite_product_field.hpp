// The composite field's image in the field that the Galois-field multiply
// instruction computes in, GF(2)[x] modulo x^8 + x^4 + x^3 + x + 1 (the
// "product field" below). Both fields have 256 elements, so a field
// isomorphism psi between them exists; psi and its inverse are linear over
// GF(2), so one affine instruction changes the representation of 32 bytes.
// In the product field a lane-wise product of two registers is one multiply
// instruction, against about twenty table look-ups on composite bytes.
//
// The matrices are in the affine instruction's form (see
// composite_affine_matrices.hpp): byte 7 - i holds, in bit j, bit i of the
// image of 2^j. Declaration only, so that code compiled for any instruction
// set can include it.
#pragma once

#include <array>
#include <cstdint>

namespace voks {

// psi: composite byte to product-field byte.
extern const std::uint64_t compositeToProductMatrix;
// psi^-1: product-field byte to composite byte.
extern const std::uint64_t productToCompositeMatrix;
// Entry e: c to psi(c)^(2^e). Squaring is linear over GF(2), so every power
// of a chain of squares of an element is one affine instruction away from
// it, with no dependency on the others.
extern const std::array<std::uint64_t, 8> compositeToProductPowerMatrices;

}  // namespace voks
