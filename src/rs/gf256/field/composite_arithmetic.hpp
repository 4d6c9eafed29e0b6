// Scalar arithmetic on composite bytes: a byte c = (c1, c0), high nibble c1
// and low nibble c0, stands for c1 z + c0 in GF(16)[z] modulo z^2 + z + 9.
// Addition is exclusive or; products follow from z^2 = z + 9.
//
// Code built for a vector instruction set does not include this header: its
// inline functions must have one meaning, compiled for the baseline CPU.
#pragma once

#include <array>
#include <cstdint>

#include "rs/gf256/field/gf16_tables.hpp"

namespace voks {

constexpr std::uint8_t lowNibble(std::uint8_t c) { return c & 0x0F; }
constexpr std::uint8_t highNibble(std::uint8_t c) { return static_cast<std::uint8_t>(c >> 4); }
constexpr std::uint8_t joinNibbles(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint8_t>(high << 4 | low);
}

constexpr std::uint8_t gf16Product(std::uint8_t a, std::uint8_t b) { return gf16Mul[16u * a + b]; }

// (a1 z + a0)(b1 z + b0) = (a0 b1 + a1 (b0 + b1)) z + (a0 b0 + 9 a1 b1).
constexpr std::uint8_t compositeMul(std::uint8_t a, std::uint8_t b) {
  const std::uint8_t a0 = lowNibble(a), a1 = highNibble(a), b0 = lowNibble(b), b1 = highNibble(b);
  const auto low =
      static_cast<std::uint8_t>(gf16Product(a0, b0) ^ gf16Product(kCompositeModulusConstant, gf16Product(a1, b1)));
  const auto high = static_cast<std::uint8_t>(gf16Product(a0, b1) ^ gf16Product(a1, b0 ^ b1));
  return joinNibbles(high, low);
}

// The multiplier form of b = (b1, b0): the logarithms that a product by b
// needs, L0 = log b0, L1 = log b1, L2 = log 9 b1, L3 = log (b0 + b1). Then
// a b has low nibble y^(log a0 + L0) + y^(log a1 + L2) and high nibble
// y^(log a0 + L1) + y^(log a1 + L3).
struct CompositeMultiplier {
  std::uint8_t l0, l1, l2, l3;
};

constexpr CompositeMultiplier compositeMultiplierOf(std::uint8_t b) {
  const std::uint8_t b0 = lowNibble(b), b1 = highNibble(b);
  return {gf16Log[b0], gf16Log[b1], gf16Log[gf16Product(kCompositeModulusConstant, b1)],
          gf16Log[static_cast<std::uint8_t>(b0 ^ b1)]};
}

// y^s for a byte sum s of two entries of gf16Log, by the rule a byte shuffle
// follows: a sum above 15 (as a signed byte) steps up by one so that its low
// four bits give s - 15, and a sum with its top bit set (a zero factor)
// gives zero.
constexpr std::uint8_t gf16ExpOfLogSum(std::uint8_t s) {
  if (static_cast<std::int8_t>(s) > 15) ++s;
  return (s & 0x80) != 0 ? 0 : gf16Exp[s & 0x0F];
}

constexpr std::uint8_t gf16LogSum(std::uint8_t u, std::uint8_t v) { return static_cast<std::uint8_t>(u + v); }

// a times the element whose multiplier form is m.
constexpr std::uint8_t compositeMulByMultiplier(std::uint8_t a, const CompositeMultiplier& m) {
  const std::uint8_t log0 = gf16Log[lowNibble(a)], log1 = gf16Log[highNibble(a)];
  const auto low =
      static_cast<std::uint8_t>(gf16ExpOfLogSum(gf16LogSum(log0, m.l0)) ^ gf16ExpOfLogSum(gf16LogSum(log1, m.l2)));
  const auto high =
      static_cast<std::uint8_t>(gf16ExpOfLogSum(gf16LogSum(log0, m.l1)) ^ gf16ExpOfLogSum(gf16LogSum(log1, m.l3)));
  return joinNibbles(high, low);
}

// The two nibble tables of a fixed element c = (c1, c0): c a = low[a0] ^
// high[a1], with low[v] = (c1 v, c0 v) and high[v] = ((c0 + c1) v, 9 c1 v).
struct CompositeScalarTables {
  std::array<std::uint8_t, 16> low, high;
};

constexpr CompositeScalarTables compositeScalarTablesOf(std::uint8_t c) {
  const std::uint8_t c0 = lowNibble(c), c1 = highNibble(c);
  const std::uint8_t c1Times9 = gf16Product(kCompositeModulusConstant, c1);
  const auto c0PlusC1 = static_cast<std::uint8_t>(c0 ^ c1);
  CompositeScalarTables tables{};
  for (std::uint8_t v = 0; v < 16; ++v) {
    tables.low[v] = joinNibbles(gf16Product(c1, v), gf16Product(c0, v));
    tables.high[v] = joinNibbles(gf16Product(c0PlusC1, v), gf16Product(c1Times9, v));
  }
  return tables;
}

constexpr std::uint8_t compositeMulByTables(std::uint8_t a, const CompositeScalarTables& c) {
  return static_cast<std::uint8_t>(c.low[lowNibble(a)] ^ c.high[highNibble(a)]);
}

}  // namespace voks
