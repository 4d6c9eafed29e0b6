// Layout of the field context and the table arithmetic that every layer uses.
//
// Contexts live in caller-allocated blocks of any alignment, so the layout
// structs are packed (every member access is alignment-safe) and padded by
// hand to keep the natural offsets: 40 bytes of fixed fields, then the
// exponent table (q bytes) and the logarithm table (q bytes).
#pragma once

#include <cstdint>

#include "voks.h"

struct __attribute__((packed)) GFContext_8u {
  std::uint32_t id;
  std::int32_t m;
  std::uint32_t q;
  std::uint32_t generator;  // generator polynomial as a bit mask, bit m set
  std::uint8_t primitive;   // alpha, the base of the tables
  std::uint8_t reserved[7];
  const std::uint8_t* expTable;  // expTable[i] = alpha^i, expTable[q - 1] = 1
  const std::uint8_t* logTable;  // logTable[alpha^i] = i, logTable[0] = 255
};
static_assert(sizeof(GFContext_8u) == 40);

namespace voks {

inline constexpr std::uint8_t kLogOfZero = 255;

// The constant GF(2) context (generator x + 1, alpha = 2 as for every m = 1).
extern const GFContext_8u BuiltinGF2;

// Reduces a logarithm sum 0 <= s <= 2q - 3 into 0..q - 1 with one
// conditional subtraction; q - 1 maps to 1 through the last table entry.
inline std::uint32_t gfReduce(std::uint32_t s, std::uint32_t q) { return s > q - 1 ? s - (q - 1) : s; }

// Product of two field elements through the tables.
inline std::uint8_t gfMul(const GFContext_8u& gf, std::uint8_t a, std::uint8_t b) {
  if (a == 0 || b == 0) return 0;
  return gf.expTable[gfReduce(std::uint32_t{gf.logTable[a]} + gf.logTable[b], gf.q)];
}

// Product of a and the non-zero element whose logarithm is logB: the form
// for multiplying many elements by one.
inline std::uint8_t gfMulByLog(const GFContext_8u& gf, std::uint8_t a, std::uint32_t logB) {
  if (a == 0) return 0;
  return gf.expTable[gfReduce(std::uint32_t{gf.logTable[a]} + logB, gf.q)];
}

// Quotient a / b of field elements, b non-zero.
inline std::uint8_t gfDiv(const GFContext_8u& gf, std::uint8_t a, std::uint8_t b) {
  if (a == 0) return 0;
  return gf.expTable[gfReduce((gf.q - 1 - gf.logTable[b]) + gf.logTable[a], gf.q)];
}

// Inverse of a non-zero element.
inline std::uint8_t gfInv(const GFContext_8u& gf, std::uint8_t a) { return gf.expTable[gf.q - 1 - gf.logTable[a]]; }

// Folds a non-negative exponent into 0..q - 2 without dividing: 2^m is 1
// modulo 2^m - 1, so the high bits can be added onto the low ones.
std::uint32_t gfFoldExponent(std::uint64_t e, std::int32_t m);

// a^e for any exponent (0^e = 0).
std::uint8_t gfPow(const GFContext_8u& gf, std::uint8_t a, std::int64_t e);

}  // namespace voks
