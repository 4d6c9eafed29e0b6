// The GF(16) tables and the scalar composite helpers, over every operand.
#include "rs/gf256/field/composite_arithmetic.hpp"

#include <gtest/gtest.h>

#include <bit>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/field/composite_quadratic.hpp"

#include "rs/gf256/composite_reference.hpp"

namespace {

using voks_test::compositeMulSlow;
using voks_test::gf16LogSlow;
using voks_test::gf16MulSlow;

TEST(Gf16Tables, AreTheArithmeticModuloY4PlusYPlus1) {
  std::uint8_t power = 1;
  for (std::size_t i = 0; i < 16; ++i, power = gf16MulSlow(power, 2)) EXPECT_EQ(voks::gf16Exp[i], power) << i;
  for (std::uint8_t v = 0; v < 16; ++v) {
    EXPECT_EQ(voks::gf16Log[v], gf16LogSlow(v)) << int{v};
    for (std::uint8_t w = 0; w < 16; ++w) EXPECT_EQ(voks::gf16Mul[16 * v + w], gf16MulSlow(v, w));
  }
  EXPECT_EQ(voks::gf16Mul[16 * 8 + 2], 3);
  EXPECT_EQ(voks::gf16Mul[16 * 9 + 2], 1);
}

// The four ways to multiply, for every pair: the nibble formula, the
// multiplier form with the lane rule, the scalar tables and the bit matrix.
TEST(CompositeArithmetic, EveryProductAgreesWithTheDefinition) {
  for (unsigned b = 0; b < 256; ++b) {
    const auto multiplier = voks::compositeMultiplierOf(static_cast<std::uint8_t>(b));
    const auto tables = voks::compositeScalarTablesOf(static_cast<std::uint8_t>(b));
    const auto form = voks_test::multiplierFormSlow(static_cast<std::uint8_t>(b));
    ASSERT_EQ((std::array{multiplier.l0, multiplier.l1, multiplier.l2, multiplier.l3}), form) << b;
    for (unsigned a = 0; a < 256; ++a) {
      const auto x = static_cast<std::uint8_t>(a), y = static_cast<std::uint8_t>(b);
      const std::uint8_t expected = compositeMulSlow(x, y);
      ASSERT_EQ(voks::compositeMul(x, y), expected) << a << " " << b;
      ASSERT_EQ(voks::compositeMulByMultiplier(x, multiplier), expected) << a << " " << b;
      ASSERT_EQ(voks::compositeMulByTables(x, tables), expected) << a << " " << b;
      ASSERT_EQ(voks_test::affineProductSlow(voks::compositeMulMatrices[b], x), expected) << a << " " << b;
    }
  }
  EXPECT_EQ(compositeMulSlow(0x10, 0x10), 0x19);  // z z = z + 9
}

// The product in GF(2)[x] modulo x^8 + x^4 + x^3 + x + 1, bit by bit.
std::uint8_t productFieldMulSlow(std::uint8_t a, std::uint8_t b) {
  unsigned wide = 0;
  for (unsigned bit = 0; bit < 8; ++bit)
    if ((b >> bit & 1u) != 0) wide ^= unsigned{a} << bit;
  for (unsigned bit = 15; bit >= 8; --bit)
    if ((wide >> bit & 1u) != 0) wide ^= 0x11Bu << (bit - 8);
  return static_cast<std::uint8_t>(wide);
}

// The change of representation keeps sums (it is linear by construction)
// and products, and the two matrices undo each other.
TEST(CompositeArithmetic, ProductFieldMatricesAreInverseIsomorphisms) {
  for (unsigned a = 0; a < 256; ++a) {
    const auto x = static_cast<std::uint8_t>(a);
    const std::uint8_t image = voks_test::affineProductSlow(voks::compositeToProductMatrix, x);
    ASSERT_EQ(voks_test::affineProductSlow(voks::productToCompositeMatrix, image), x) << a;
    for (unsigned b = 0; b < 256; ++b) {
      const auto y = static_cast<std::uint8_t>(b);
      ASSERT_EQ(voks_test::affineProductSlow(voks::compositeToProductMatrix, compositeMulSlow(x, y)),
                productFieldMulSlow(image, voks_test::affineProductSlow(voks::compositeToProductMatrix, y)))
          << a << " " << b;
    }
  }
}

TEST(CompositeArithmetic, MultiplierFormsOfZeroAndOne) {
  const auto zero = voks::compositeMultiplierOf(0), one = voks::compositeMultiplierOf(1);
  EXPECT_EQ((std::array{zero.l0, zero.l1, zero.l2, zero.l3}), (std::array<std::uint8_t, 4>{0xC0, 0xC0, 0xC0, 0xC0}));
  EXPECT_EQ((std::array{one.l0, one.l1, one.l2, one.l3}), (std::array<std::uint8_t, 4>{0x00, 0xC0, 0xC0, 0x00}));
}

// Against every y: c has the listed roots exactly when some y solves
// y^2 + y = c, and then those are its only two.
TEST(CompositeQuadratic, ListsTheEvenRootOfEverySolvableEquation) {
  std::array<int, 256> solutions{};
  for (unsigned y = 0; y < 256; ++y) {
    const auto x = static_cast<std::uint8_t>(y);
    ++solutions[compositeMulSlow(x, x) ^ x];
  }
  for (unsigned c = 0; c < 256; ++c) {
    const std::uint8_t y = voks::compositeQuadraticRoot[c];
    if (solutions[c] == 0) {
      EXPECT_EQ(y, voks::kNoQuadraticRoot) << c;
      continue;
    }
    ASSERT_EQ(solutions[c], 2) << c;
    EXPECT_EQ(y & 1, 0) << c;
    EXPECT_EQ(compositeMulSlow(y, y) ^ y, c) << c;
  }
}

}  // namespace
