// The two nibble tables of every composite byte c = (c1, c0), 32 bytes per
// c from offset 32 c: c a = low[a0] ^ high[a1], with low[v] = (c1 v, c0 v)
// and high[v] = ((c0 + c1) v, 9 c1 v). The vector kernels load them in
// place of building them from gf16Mul at every call.
//
// This header holds constant data only, so that code compiled for any
// instruction set can include it.
#pragma once

#include <array>
#include <cstdint>

#include "rs/gf256/gf16_tables.hpp"

namespace voks {

namespace detail {

consteval std::array<std::uint8_t, 256 * 32> compositeMultiplierTables() {
  std::array<std::uint8_t, 256 * 32> tables{};
  const auto product = [](unsigned a, unsigned b) { return static_cast<unsigned>(gf16Mul[16 * a + b]); };
  for (unsigned c = 0; c < 256; ++c) {
    const unsigned c0 = c & 0x0Fu, c1 = c >> 4u;
    const unsigned c1Times9 = product(kCompositeModulusConstant, c1);
    for (unsigned v = 0; v < 16; ++v) {
      tables[32 * c + v] = static_cast<std::uint8_t>(product(c1, v) << 4u | product(c0, v));
      tables[32 * c + 16 + v] = static_cast<std::uint8_t>(product(c0 ^ c1, v) << 4u | product(c1Times9, v));
    }
  }
  return tables;
}

}  // namespace detail

alignas(32) inline constexpr std::array<std::uint8_t, 256 * 32> compositeMultiplierTables =
    detail::compositeMultiplierTables();

}  // namespace voks
