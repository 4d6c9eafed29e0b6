/*
 * Computes the multiplication and squaring tables during compilation and defines them as
 * constants, next to a shuffle control given as a literal, so kernels can read them without a
 * set-up call.
 */
#include "rs/gf256/field/composite_scalar_tables.hpp"

#include "rs/gf256/field/composite_arithmetic.hpp"

namespace voks {
namespace {

consteval std::array<std::uint8_t, 256 * kCompositeScalarTableRow> everyScalarTable() {
  std::array<std::uint8_t, 256 * kCompositeScalarTableRow> rows{};
  for (unsigned c = 0; c < 256; ++c) {
    const CompositeScalarTables tables = compositeScalarTablesOf(static_cast<std::uint8_t>(c));
    // The high table follows the low one within the row: for c = 3, low[5] lands at byte 101 and
    // high[5] at byte 117.
    for (unsigned v = 0; v < 16; ++v) {
      rows[kCompositeScalarTableRow * c + v] = tables.low[v];
      rows[kCompositeScalarTableRow * c + 16 + v] = tables.high[v];
    }
  }
  return rows;
}

consteval std::array<std::uint8_t, 32> squareImages() {
  std::array<std::uint8_t, 32> images{};
  for (unsigned v = 0; v < 16; ++v) {
    images[v] = compositeMul(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v));
    images[16 + v] = compositeMul(static_cast<std::uint8_t>(v << 4), static_cast<std::uint8_t>(v << 4));
  }
  return images;
}

}  // namespace

alignas(16) const std::array<std::uint8_t, 32> compositeSquareImages = squareImages();

// For h = 3 the control is entries 3 to 18, thirteen times 0x80 and then 0, 1, 2, so three bytes
// land in lanes 13 to 15. h may be 0 to 16.
const std::array<std::uint8_t, 32> compositeHeadShuffle = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                                           0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                                           0,    1,    2,    3,    4,    5,    6,    7,
                                                           8,    9,    10,   11,   12,   13,   14,   15};

alignas(32) const std::array<std::uint8_t, 256 * kCompositeScalarTableRow> compositeScalarTableRows =
    everyScalarTable();

}  // namespace voks
