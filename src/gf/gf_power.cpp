#include "gf/gf_context.hpp"

namespace voks {

std::uint32_t gfFoldExponent(std::uint64_t e, std::int32_t m) {
  const std::uint64_t order = (std::uint64_t{1} << m) - 1;
  while (e >= order) {
    const std::uint64_t y = e - order;
    e = (y & order) + (y >> m);
  }
  return static_cast<std::uint32_t>(e);
}

std::uint8_t gfPow(const GFContext_8u& gf, std::uint8_t a, std::int64_t e) {
  if (a == 0) return 0;
  const std::uint64_t order = gf.q - 1;
  // Adding order * 2^32 (a multiple of the order) makes any 32-bit exponent
  // non-negative without changing its residue.
  const std::uint64_t nonNegative = static_cast<std::uint64_t>(e + static_cast<std::int64_t>(order << 32));
  const std::uint32_t r = gfFoldExponent(nonNegative, gf.m);
  if (r == 0) return 1;
  return gf.expTable[gfFoldExponent(std::uint64_t{gf.logTable[a]} * r, gf.m)];
}

}  // namespace voks
