// Composite arithmetic from its definition, bit by bit and without tables:
// the truth that the library's tables and kernels are checked against.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "support/binary_poly.hpp"

namespace voks_test {

inline constexpr std::uint64_t kGf16Modulus = 0x13;  // y^4 + y + 1

inline std::uint8_t gf16MulSlow(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(binaryMulMod(a, b, kGf16Modulus));
}

// (a1 z + a0)(b1 z + b0) modulo z^2 + z + 9.
inline std::uint8_t compositeMulSlow(std::uint8_t a, std::uint8_t b) {
  const std::uint8_t a0 = a & 15, a1 = a >> 4, b0 = b & 15, b1 = b >> 4;
  const std::uint8_t a1b1 = gf16MulSlow(a1, b1);
  const std::uint8_t low = gf16MulSlow(a0, b0) ^ gf16MulSlow(9, a1b1);
  const std::uint8_t high = gf16MulSlow(a0, b1) ^ gf16MulSlow(a1, b0) ^ a1b1;
  return static_cast<std::uint8_t>(high << 4 | low);
}

inline std::uint8_t compositePowerSlow(std::uint8_t z, int e) {
  std::uint8_t power = 1;
  for (int i = 0; i < e; ++i) power = compositeMulSlow(power, z);
  return power;
}

// The affine instruction's image of x under a matrix in its form (row i in
// byte 7 - i), as the sum of the matrix's columns at x's set bits: column j
// is bit j of every row.
inline std::uint8_t affineProductSlow(std::uint64_t matrix, std::uint8_t x) {
  unsigned result = 0;
  for (unsigned j = 0; j < 8; ++j) {
    if ((x >> j & 1u) == 0) continue;
    unsigned column = 0;
    for (unsigned i = 0; i < 8; ++i) column |= static_cast<unsigned>(matrix >> (8 * (7 - i) + j) & 1u) << i;
    result ^= column;
  }
  return static_cast<std::uint8_t>(result);
}

// Logarithm to base y, 0xC0 for zero.
inline std::uint8_t gf16LogSlow(std::uint8_t v) {
  std::uint8_t power = 1;
  for (std::uint8_t i = 0; i < 15; ++i, power = gf16MulSlow(power, 2))
    if (power == v) return i;
  return 0xC0;
}

// L0 = log b0, L1 = log b1, L2 = log 9 b1, L3 = log (b0 + b1).
inline std::array<std::uint8_t, 4> multiplierFormSlow(std::uint8_t b) {
  const std::uint8_t b0 = b & 15, b1 = b >> 4;
  return {gf16LogSlow(b0), gf16LogSlow(b1), gf16LogSlow(gf16MulSlow(9, b1)), gf16LogSlow(b0 ^ b1)};
}

// The 64-byte groups of a whole number of groups of 16 points.
inline std::vector<std::uint8_t> multiplierFormsSlow(const std::vector<std::uint8_t>& points) {
  std::vector<std::uint8_t> forms(4 * points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto form = multiplierFormSlow(points[i]);
    for (std::size_t part = 0; part < 4; ++part) forms[64 * (i / 16) + 16 * part + i % 16] = form[part];
  }
  return forms;
}

// The polynomial coeffs[0 .. count - 1] at x.
inline std::uint8_t evaluateSlow(const std::uint8_t* coeffs, std::size_t count, std::uint8_t x) {
  std::uint8_t value = 0;
  for (std::size_t i = count; i-- > 0;) value = compositeMulSlow(value, x) ^ coeffs[i];
  return value;
}

}  // namespace voks_test
