#include "rs/gf256/field/composite_inverse.hpp"

#include "rs/gf256/field/composite_arithmetic.hpp"

namespace voks {
namespace {

// (c1 z + c0)(c1 z + c0 + c1) = c0^2 + c0 c1 + 9 c1^2 = N, an element of
// GF(16), not zero for c not zero as z^2 + z + 9 has no root there; so
// 1 / c = (c1 z + c0 + c1) / N.
consteval std::uint8_t inverseOf(std::uint8_t c) {
  const std::uint8_t c0 = lowNibble(c), c1 = highNibble(c);
  const auto norm = static_cast<std::uint8_t>(gf16Product(c0, c0) ^ gf16Product(c0, c1) ^
                                              gf16Product(kCompositeModulusConstant, gf16Product(c1, c1)));
  const std::uint8_t normInverse = gf16Exp[(15u - gf16Log[norm]) % 15u];
  return joinNibbles(gf16Product(c1, normInverse), gf16Product(static_cast<std::uint8_t>(c0 ^ c1), normInverse));
}

consteval std::array<std::uint8_t, 256> everyInverse() {
  std::array<std::uint8_t, 256> inverses{};
  for (unsigned c = 1; c < 256; ++c) inverses[c] = inverseOf(static_cast<std::uint8_t>(c));
  return inverses;
}

consteval bool everyProductIsOne(const std::array<std::uint8_t, 256>& inverses) {
  for (unsigned c = 1; c < 256; ++c)
    if (compositeMul(static_cast<std::uint8_t>(c), inverses[c]) != 1) return false;
  return true;
}

constexpr std::array<std::uint8_t, 256> kInverses = everyInverse();
static_assert(everyProductIsOne(kInverses));

}  // namespace

const std::array<std::uint8_t, 256> compositeInverse = kInverses;

}  // namespace voks
