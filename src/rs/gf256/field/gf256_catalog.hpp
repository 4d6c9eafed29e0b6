// The catalogue of the thirty GF(256) fields: one row per irreducible binary
// polynomial of degree 8, with the isomorphism phi from the field
// x^8 ... modulo that polynomial to the composite representation (see
// composite_arithmetic.hpp).
//
// Per row, alpha is the field's smallest primitive element (the one field
// construction picks), beta the smallest composite byte that is a root of
// alpha's minimal polynomial, and phi the isomorphism with phi(alpha^i) =
// beta^i. Hence compositeLog[phi(a)] is the field's own logarithm of a and
// compositeExp[i] = phi(expTable[i]); both tables follow the conventions of
// a field context's tables for q = 256 (exp[255] = 1, log[0] = 255).
#pragma once

#include <array>
#include <cstdint>

namespace voks {

inline constexpr std::size_t kGf256CatalogRowCount = 30;

struct Gf256CatalogRow {
  std::uint32_t generator;           // the polynomial as a bit mask, 0x100..0x1FF
  const std::uint8_t* toComposite;   // 8 vectors of 16 bytes, vector j 16 copies of phi(x^j); 16-byte aligned
  const std::uint8_t* compositeExp;  // 256 bytes, entry i = beta^i (entry 255 = 1); 16-byte aligned
  const std::uint8_t* compositeLog;  // 256 bytes, entry beta^i = i for i < 255, entry 0 = 0xFF
  const std::uint8_t* nibbleImages;  // 64 bytes, 16-byte aligned: phi of the 16 values of a low nibble, of a
                                     // high nibble, then the same for the inverse of phi
};

// Rows in increasing order of generator mask.
extern const std::array<Gf256CatalogRow, kGf256CatalogRowCount> gf256Catalog;

// The row of a generator mask, or null when the mask is not catalogued
// (every mask below 0x100, of a field with m < 8, is not).
const Gf256CatalogRow* gf256FindCatalogRow(std::uint32_t generatorMask);

}  // namespace voks
