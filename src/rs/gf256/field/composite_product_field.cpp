// psi maps g^k to h^k for a generator g of the composite field's units and
// an element h of the product field that is a root of g's minimal
// polynomial. Such an h is found by trial: the linear map fixed by the
// images of the eight bits must send every power of g to the same power of
// h.
#include "rs/gf256/field/composite_product_field.hpp"

#include <array>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/field/composite_arithmetic.hpp"

namespace voks {
namespace {

constexpr std::uint8_t productMul(std::uint8_t a, std::uint8_t b) {
  unsigned product = 0, x = a;
  for (unsigned bit = 0; bit < 8; ++bit, x = (x << 1) ^ ((x & 0x80u) != 0 ? 0x11Bu : 0u))
    if ((b >> bit & 1u) != 0) product ^= x;
  return static_cast<std::uint8_t>(product);
}

template <typename Mul>
constexpr std::array<std::uint8_t, 255> powersOf(std::uint8_t g, Mul mul) {
  std::array<std::uint8_t, 255> powers{};
  std::uint8_t power = 1;
  for (auto& p : powers) {
    p = power;
    power = mul(power, g);
  }
  return powers;
}

constexpr bool generatesUnits(std::uint8_t g) {
  const auto powers = powersOf(g, compositeMul);
  for (std::size_t k = 1; k < powers.size(); ++k)
    if (powers[k] == 1) return false;
  return true;
}

// The images of the eight bits.
using Columns = std::array<std::uint8_t, 8>;

constexpr std::uint8_t applyColumns(const Columns& columns, std::uint8_t x) {
  std::uint8_t image = 0;
  for (unsigned j = 0; j < 8; ++j)
    if ((x >> j & 1u) != 0) image = static_cast<std::uint8_t>(image ^ columns[j]);
  return image;
}

struct Isomorphism {
  Columns forward, backward;
};

constexpr Isomorphism findIsomorphism() {
  std::uint8_t g = 2;
  while (!generatesUnits(g)) ++g;
  const auto compositePowers = powersOf(g, compositeMul);
  std::array<std::uint8_t, 256> logOf{};
  for (std::size_t k = 0; k < compositePowers.size(); ++k) logOf[compositePowers[k]] = static_cast<std::uint8_t>(k);
  for (unsigned h = 2; h < 256; ++h) {
    const auto productPowers = powersOf(static_cast<std::uint8_t>(h), productMul);
    Columns forward{};
    for (unsigned j = 0; j < 8; ++j) forward[j] = productPowers[logOf[1u << j]];
    bool homomorphic = true;
    for (std::size_t k = 0; k < compositePowers.size() && homomorphic; ++k)
      homomorphic = applyColumns(forward, compositePowers[k]) == productPowers[k];
    if (!homomorphic) continue;
    Columns backward{};
    for (std::size_t k = 0; k < productPowers.size(); ++k)
      for (unsigned j = 0; j < 8; ++j)
        if (productPowers[k] == (1u << j)) backward[j] = compositePowers[k];
    return {forward, backward};
  }
  return {};
}

constexpr Isomorphism kIsomorphism = findIsomorphism();

constexpr std::array<std::uint64_t, 8> powerMatricesOf(const Columns& forward) {
  std::array<std::uint64_t, 8> matrices{};
  Columns columns = forward;
  for (auto& matrix : matrices) {
    matrix = affineMatrixOfColumns(columns);
    for (auto& c : columns) c = productMul(c, c);
  }
  return matrices;
}

}  // namespace

const std::uint64_t compositeToProductMatrix = affineMatrixOfColumns(kIsomorphism.forward);
const std::uint64_t productToCompositeMatrix = affineMatrixOfColumns(kIsomorphism.backward);
const std::array<std::uint64_t, 8> compositeToProductPowerMatrices = powerMatricesOf(kIsomorphism.forward);

}  // namespace voks
