// GF(16) as binary polynomials in y modulo y^4 + y + 1: the nibble field of
// the composite representation of GF(256). A nibble v stands for the
// polynomial whose coefficient of y^i is bit i of v.
//
// This header holds constant data only, so that code compiled for any
// instruction set can include it.
#pragma once

#include <array>
#include <cstdint>

namespace voks {

// y^0 .. y^15; y^15 is 1 again, so a logarithm sum of exactly 15 needs no
// reduction.
alignas(16) inline constexpr std::array<std::uint8_t, 16> gf16Exp{0x01, 0x02, 0x04, 0x08, 0x03, 0x06, 0x0C, 0x0B,
                                                                  0x05, 0x0A, 0x07, 0x0E, 0x0F, 0x0D, 0x09, 0x01};

// The marker that stands for the logarithm of zero. Its two top bits are set,
// so a byte sum with it keeps its top bit, and a byte shuffle indexed by such
// a sum gives zero: a zero factor gives a zero product without a test.
inline constexpr std::uint8_t kGf16LogOfZero = 0xC0;

// Logarithms to base y of 0 .. 15.
alignas(16) inline constexpr std::array<std::uint8_t, 16> gf16Log{
    kGf16LogOfZero, 0x00, 0x01, 0x04, 0x02, 0x08, 0x05, 0x0A, 0x03, 0x0E, 0x09, 0x07, 0x06, 0x0D, 0x0B, 0x0C};

namespace detail {

consteval std::array<std::uint8_t, 16> gf16AccumulatorLogTable() {
  std::array<std::uint8_t, 16> table = gf16Log;
  table[0] = 0xE0;
  return table;
}

consteval std::array<std::uint8_t, 256> gf16ProductTable() {
  std::array<std::uint8_t, 256> table{};
  for (unsigned a = 1; a < 16; ++a)
    for (unsigned b = 1; b < 16; ++b) table[16 * a + b] = gf16Exp[(gf16Log[a] + gf16Log[b]) % 15];
  return table;
}

}  // namespace detail

// Entry 16 a + b is the product a b; row a is the 16 multiples of a.
alignas(16) inline constexpr std::array<std::uint8_t, 256> gf16Mul = detail::gf16ProductTable();

// The copy of gf16Log in which the lane-wise products look up the
// logarithms of their running values: its marker for zero is 0xE0, so that
// a sum with a point's logarithm, whose zero marker is 0xC0, still has its
// top bit set.
alignas(16) inline constexpr std::array<std::uint8_t, 16> gf16AccumulatorLog = detail::gf16AccumulatorLogTable();

// The constant of the composite modulus z^2 + z + 9 (9 = y^3 + 1).
inline constexpr std::uint8_t kCompositeModulusConstant = 9;

}  // namespace voks
