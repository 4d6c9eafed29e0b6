// The product of a composite polynomial with the erasures' linear factors
// (1 + X x), kept up to x^p, against the schoolbook product: from every
// starting degree, with odd and even numbers of factors, for parity counts
// on both sides of the largest that the kernels keep in registers. The top
// coefficient of each step lands in a new group when the degree before it
// is 15 mod 16, and every starting degree reaches that case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "rs/gf256/composite_reference.hpp"
#include "rs/gf256/decode/rs_accelerated_erasures.hpp"
#include "rs/rs_code.hpp"
#include "support/fields.hpp"

namespace {

using voks_test::Bytes;
using voks_test::Code;
using voks_test::Field;

// Every composite product, from the definition.
class ProductTable {
 public:
  ProductTable() {
    for (unsigned a = 0; a < 256; ++a)
      for (unsigned b = 0; b < 256; ++b)
        table_[a][b] = voks_test::compositeMulSlow(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
  }
  std::uint8_t operator()(std::uint8_t a, std::uint8_t b) const { return table_[a][b]; }

 private:
  std::array<std::array<std::uint8_t, 256>, 256> table_;
};

// a b mod x^(p+1), p + 1 coefficients.
Bytes productUpTo(const ProductTable& mul, const Bytes& a, const Bytes& b, int p) {
  Bytes product(static_cast<std::size_t>(p) + 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size() && i + j < product.size(); ++j) product[i + j] ^= mul(a[i], b[j]);
  return product;
}

TEST(ErasureFactorProduct, EqualsTheSchoolbookProductFromEveryStartingDegree) {
  const ProductTable mul;
  const Field gf(0x11D);
  std::mt19937 rng(80);
  for (const int p : {79, 80, 96, 254}) {
    Code code(gf, 255, 255 - p, 1);
    const RSDecodeContext_8u& rs = *code.decoder();
    for (const int count : {1, 2, 3, 16, 17}) {
      std::vector<std::uint8_t> exponents(255);
      std::iota(exponents.begin(), exponents.end(), std::uint8_t{0});
      std::shuffle(exponents.begin(), exponents.end(), rng);
      voks::ErasureList erasures{};
      erasures.count = count;
      std::copy_n(exponents.begin(), count, erasures.exponents.begin());
      Bytes gamma{1};
      for (int i = 0; i < count; ++i)
        gamma = productUpTo(mul, gamma, {1, rs.compositeExp[exponents[static_cast<std::size_t>(i)]]}, i + 1);
      for (int degree = 0; degree <= p; ++degree) {
        Bytes start(static_cast<std::size_t>(degree) + 1);
        for (auto& c : start) c = static_cast<std::uint8_t>(rng());
        start.back() = start.back() == 0 ? 1 : start.back();
        const Bytes expected = productUpTo(mul, start, gamma, p);
        // Slots past the degree hold stale bytes, as a work buffer does.
        std::array<std::uint8_t, 256 + 32> slots;
        slots.fill(0xA5);
        std::copy(start.begin(), start.end(), slots.begin());
        PolyGF_8u poly = voks::polyView(nullptr, slots.data(), p + 1, degree);
        voks::rsAcceleratedMulErasureFactors(poly, erasures, rs);
        ASSERT_EQ(Bytes(slots.begin(), slots.begin() + p + 1), expected)
            << "p " << p << " count " << count << " degree " << degree;
        ASSERT_EQ(poly.degree, voks::polyTopDegree(expected.data(), p))
            << "p " << p << " count " << count << " degree " << degree;
      }
    }
  }
}

}  // namespace
