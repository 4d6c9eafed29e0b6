// The roots of z^3 + z = t on composite bytes. The three roots of
// z^3 + z + t sum to 0, as its z^2 coefficient is 0, so two of them give the
// third. The table keeps two of the three for each t whose equation has
// three distinct roots, and zeros for the others: t = 0 (roots 0, 1, 1)
// and every t with one root or none. Otherwise no root is 0, since their
// product is t.
#pragma once

#include <array>
#include <cstdint>

#include "rs/gf256/field/composite_arithmetic.hpp"

namespace voks {

struct CubicRootPair {
  std::uint8_t first, second;
};

namespace detail {

consteval std::array<CubicRootPair, 256> compositeCubicRootTable() {
  std::array<CubicRootPair, 256> pairs{};
  std::array<std::uint8_t, 256> found{};
  for (unsigned z = 0; z < 256; ++z) {
    const auto root = static_cast<std::uint8_t>(z);
    const auto t = static_cast<std::uint8_t>(compositeMul(compositeMul(root, root), root) ^ root);
    if (found[t] == 0) pairs[t].first = root;
    if (found[t] == 1) pairs[t].second = root;
    ++found[t];
  }
  for (std::size_t t = 0; t < 256; ++t)
    if (found[t] != 3) pairs[t] = {0, 0};
  return pairs;
}

}  // namespace detail

// Two of the three distinct roots of z^3 + z = t, or two zeros.
inline constexpr std::array<CubicRootPair, 256> compositeCubicRoots = detail::compositeCubicRootTable();

}  // namespace voks
