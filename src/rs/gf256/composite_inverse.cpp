/*
 * Tabulates the inverse of each composite field element at compile time, by searching for the
 * factor that gives product 1.
 */
#include "rs/gf256/composite_inverse.hpp"

#include "rs/gf256/composite_arithmetic.hpp"

namespace voks {
namespace {

consteval std::array<std::uint8_t, 256> everyInverse() {
  // Entry 0 stays 0: zero has no inverse, and the search starts at 1.
  std::array<std::uint8_t, 256> inverses{};
  for (unsigned c = 1; c < 256; ++c)
    for (unsigned d = 1; d < 256; ++d)
      if (compositeMul(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)) == 1) {
        inverses[c] = static_cast<std::uint8_t>(d);
        break;
      }
  return inverses;
}

}  // namespace

const std::array<std::uint8_t, 256> compositeInverse = everyInverse();

}  // namespace voks
