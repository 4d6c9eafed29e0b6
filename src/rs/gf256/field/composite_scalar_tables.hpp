// The two nibble tables of every composite byte c, as one constant table:
// row c holds low[0 .. 15] then high[0 .. 15] with c a = low[a0] ^ high[a1]
// (see compositeScalarTablesOf in composite_arithmetic.hpp). A kernel that
// multiplies by a different c at every step loads c's tables from row c
// instead of building them.
//
// Declaration only, so that code compiled for any instruction set can
// include it.
#pragma once

#include <array>
#include <cstdint>

namespace voks {

inline constexpr std::size_t kCompositeScalarTableRow = 32;

// 8 KB, 32-byte aligned, rows of kCompositeScalarTableRow bytes.
extern const std::array<std::uint8_t, 256 * kCompositeScalarTableRow> compositeScalarTableRows;

// Squaring is linear over GF(2), so c^2 = images[c0] ^ images[16 + c1]:
// the squares of the 16 values of a low nibble, then of a high one. 16-byte
// aligned.
extern const std::array<std::uint8_t, 32> compositeSquareImages;

// The 16 entries from entry h on, as a byte-shuffle control, move the first
// h bytes of a vector to its top and clear the others (0x80 selects zero):
// a first partial block of h bytes, read in one load.
extern const std::array<std::uint8_t, 32> compositeHeadShuffle;

}  // namespace voks
