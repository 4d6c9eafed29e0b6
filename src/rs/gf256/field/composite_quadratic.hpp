// The roots of y^2 + y = c on composite bytes. y -> y^2 + y is linear over
// GF(2) and maps y and y + 1 to the same c, so half of the bytes c have two
// roots and the other half none; the table keeps the even root of each
// (bit 0 clear), and the odd byte 1 where there is none.
#pragma once

#include <array>
#include <cstdint>

#include "rs/decode/rs_quadratic_roots.hpp"
#include "rs/gf256/field/composite_arithmetic.hpp"

namespace voks {

namespace detail {

consteval std::array<std::uint8_t, 256> compositeQuadraticRootTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNoQuadraticRoot);
  for (unsigned y = 0; y < 256; y += 2) {
    const auto even = static_cast<std::uint8_t>(y);
    table[static_cast<std::uint8_t>(compositeMul(even, even) ^ even)] = even;
  }
  return table;
}

}  // namespace detail

// The even root y of y^2 + y = c (the other is y + 1), or kNoQuadraticRoot.
inline constexpr std::array<std::uint8_t, 256> compositeQuadraticRoot = detail::compositeQuadraticRootTable();

}  // namespace voks
