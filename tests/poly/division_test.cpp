#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "poly/schoolbook.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Coeffs;
using voks_test::Field;
using voks_test::Poly;
using voks_test::Schoolbook;

struct Division {
  Coeffs quotient, remainder;
};

// Quotient and remainder as stored, from both the division and the
// remainder-only call (which must agree).
Division divide(const GFContext_8u* field, const Poly& a, const Poly& b) {
  Poly q(field, 40), r(field, 40), rOnly(field, 40);
  EXPECT_EQ(voksPolyGFDiv_8u(a, b, q, r), vokOk);
  EXPECT_EQ(voksPolyGFMod_8u(a, b, rOnly), vokOk);
  EXPECT_EQ(rOnly.coeffs(), r.coeffs());
  return {q.coeffs(), r.coeffs()};
}

TEST(PolyDivision, KnownQuotientsAndRemainders) {
  const Field gf2(0x3), gf16(0x13), gf256(0x11D);
  const Schoolbook ref16(0x13);
  const auto byLeadOne = ref16.divide({5, 6, 7, 8, 9}, {3, 1, 1});
  struct Case {
    const GFContext_8u* field;
    Coeffs a, b, quotient, remainder;
  };
  const std::vector<Case> cases = {
      // (x^2 + 1) / (x + 1) = x + 1 in any field.
      {gf2, {1, 0, 1}, {1, 1}, {1, 1}, {0}},
      {gf16, {1, 0, 1}, {1, 1}, {1, 1}, {0}},
      {gf256, {1, 0, 1}, {1, 1}, {1, 1}, {0}},
      {gf256, {7, 200, 3, 99}, {7, 200, 3, 99}, {1}, {0}},
      // The remainder is normalised, the quotient keeps degree deg a - deg b.
      {gf16, {0, 1, 0, 1}, {1, 0, 1}, {0, 1}, {0}},
      {gf16, {1, 0, 1, 0}, {1, 1}, {1, 1, 0}, {0}},
      // A constant divisor scales the dividend by its inverse.
      {gf16, {6, 4, 2, 15}, {2}, ref16.scaled({6, 4, 2, 15}, ref16.inverse(2)), {0}},
      // A short dividend is the remainder as stored, leading zeros included.
      {gf16, {1, 2, 0}, {1, 0, 0, 1}, {0}, {1, 2, 0}},
      // A zero leading divisor coefficient counts as 1, the zero divisor too.
      {gf16, {5, 6, 7, 8, 9}, {3, 1, 0}, byLeadOne.first, byLeadOne.second},
      {gf16, {5, 6, 0, 0}, {0}, {5, 6}, {0}},
      {gf16, {5, 6, 0, 0}, {0, 0}, {6, 0, 0}, {5}},  // divides as x
  };
  for (const Case& c : cases) {
    const Poly a(c.field, 8, c.a), b(c.field, 8, c.b);
    const Division d = divide(c.field, a, b);
    EXPECT_EQ(d.quotient, c.quotient) << ::testing::PrintToString(c.a) << " / " << ::testing::PrintToString(c.b);
    EXPECT_EQ(d.remainder, c.remainder) << ::testing::PrintToString(c.a) << " / " << ::testing::PrintToString(c.b);
  }
}

TEST(PolyDivision, RemainderModuloAConstantIsZero) {
  const Field gf256(0x11D);
  const Poly a(gf256, 6, {1, 2, 3, 4, 5});
  for (std::uint8_t constant : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{77}}) {
    const Poly b(gf256, 3, {constant});
    Poly r(gf256, 0, {9});
    ASSERT_EQ(voksPolyGFMod_8u(a, b, r), vokOk);
    EXPECT_EQ(r.coeffs(), Coeffs{0}) << int{constant};
  }
}

// The quotient needs deg a - deg b + 1 slots whatever the divisor's own
// capacity; the remainder needs deg b + 1.
TEST(PolyDivision, CapacityRules) {
  const Field gf16(0x13);
  const Poly b(gf16, 50, {1, 1, 1});
  struct Case {
    Coeffs dividend;
    int quotientMaxDegree, remainderMaxDegree;
    VokResult status;
  };
  const std::vector<Case> cases = {
      {{1, 2, 3, 4, 5, 6, 7}, 4, 2, vokOk},
      {{1, 2, 3, 4, 5, 6, 7}, 3, 50, vokErrLength},
      {{1, 2, 3, 4, 5, 6, 7}, 50, 1, vokErrLength},
      {{1, 1}, 0, 2, vokOk},  // deg a < deg b: the quotient is the zero polynomial
  };
  for (const Case& c : cases) {
    const Poly a(gf16, 8, c.dividend);
    Poly q(gf16, c.quotientMaxDegree), r(gf16, c.remainderMaxDegree);
    const auto qBefore = q.bytes(), rBefore = r.bytes();
    EXPECT_EQ(voksPolyGFDiv_8u(a, b, q, r), c.status) << c.quotientMaxDegree << " " << c.remainderMaxDegree;
    if (c.status != vokOk) {
      EXPECT_EQ(q.bytes(), qBefore);
      EXPECT_EQ(r.bytes(), rBefore);
    }
  }
  const Poly a(gf16, 8, {1, 2, 3, 4, 5, 6, 7});
  Poly tight(gf16, 1), enough(gf16, 2);
  EXPECT_EQ(voksPolyGFMod_8u(a, b, tight), vokErrLength);
  EXPECT_EQ(voksPolyGFMod_8u(a, b, enough), vokOk);
}

// Random divisions over several fields agree with schoolbook long division
// and satisfy a = q * b + r with deg r < deg b.
// The quotient must be a third object; one passed as a source gives an
// unspecified result but stays within every object's slots.
TEST(PolyDivision, AQuotientAliasingASourceStaysInBounds) {
  const Field gf(0x11D);
  std::vector<std::uint8_t> high(101, 7), low(11, 3);
  for (bool quotientIsDivisor : {true, false}) {
    Poly a(gf, 100, high), b(gf, 100, low), r(gf, 10);
    PolyGF_8u* q = quotientIsDivisor ? b.get() : a.get();
    EXPECT_EQ(voksPolyGFDiv_8u(a, b, q, r), vokOk);
  }
  Poly a(gf, 100, high), b(gf, 100, std::vector<std::uint8_t>(91, 5)), r(gf, 90);
  EXPECT_EQ(voksPolyGFDiv_8u(a, b, a, r), vokOk);
}

TEST(PolyDivision, RandomDivisionsMatchTheSchoolbook) {
  std::mt19937 rng(2024);
  for (std::uint32_t generator : {0x3u, 0x7u, 0x13u, 0x25u, 0x11Du}) {
    const Field gf(generator);
    const Schoolbook ref(generator);
    for (int trial = 0; trial < 300; ++trial) {
      const int degreeB = static_cast<int>(rng() % 12);
      const int degreeA = static_cast<int>(rng() % 30);
      const Coeffs a = ref.random(rng, degreeA, trial % 4 != 0);  // some dividends with leading zeros
      const Coeffs b = ref.random(rng, degreeB, true);
      const Poly pa(gf, 30, a), pb(gf, 12, b);
      const Division d = divide(gf, pa, pb);
      const auto [quotient, remainder] = ref.divide(a, b);
      ASSERT_EQ(Schoolbook::trimmed(d.quotient), quotient) << generator << " trial " << trial;
      ASSERT_EQ(Schoolbook::trimmed(d.remainder), remainder) << generator << " trial " << trial;
      ASSERT_EQ(ref.sum(ref.product(quotient, b), remainder), Schoolbook::trimmed(a));
      ASSERT_TRUE(degreeB == 0 ? Schoolbook::isZero(remainder) : remainder.size() - 1 < std::size_t(degreeB));
    }
  }
}

}  // namespace
