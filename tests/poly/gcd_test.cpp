#include <gtest/gtest.h>

#include <algorithm>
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

// The last non-zero remainder, unscaled.
TEST(PolyGcd, KnownAnswers) {
  const Field gf2(0x3), gf16(0x13);
  struct Case {
    const GFContext_8u* field;
    Coeffs a, b, gcd;
  };
  const std::vector<Case> cases = {
      {gf16, {0}, {0}, {0}},
      {gf16, {0, 0, 0}, {0, 0}, {0}},
      {gf16, {1, 2, 3, 0}, {0}, {1, 2, 3}},
      {gf16, {0}, {1, 2, 3, 0}, {1, 2, 3}},
      {gf16, {0, 0}, {1, 2, 3, 0}, {1, 2, 3}},
      {gf16, {1, 0, 1}, {3}, {3}},
      {gf16, {3}, {1, 0, 1}, {3}},
      {gf16, {1, 0, 1}, {1, 1}, {1, 1}},
      {gf16, {1, 1}, {1, 0, 1}, {1, 1}},
      {gf16, {1, 0, 1}, {2, 2}, {2, 2}},
      {gf2, {1, 1, 1}, {1, 1}, {1}},
      {gf2, {1, 0, 1, 0, 0}, {1, 1, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    const Poly a(c.field, 8, c.a), b(c.field, 8, c.b);
    Poly r(c.field, 8);
    ASSERT_EQ(voksPolyGFGCD_8u(a, b, r), vokOk);
    EXPECT_EQ(r.coeffs(), c.gcd) << ::testing::PrintToString(c.a) << ", " << ::testing::PrintToString(c.b);
  }
}

// gcd(g u, g v) for random g, u, v is a scalar multiple of the monic gcd,
// and the result may be either source.
TEST(PolyGcd, IsAMultipleOfTheMonicGcdWhereverTheResultLives) {
  std::mt19937 rng(99);
  for (std::uint32_t generator : {0x13u, 0x11Du}) {
    const Field gf(generator);
    const Schoolbook ref(generator);
    for (int trial = 0; trial < 150; ++trial) {
      const Coeffs g = ref.random(rng, static_cast<int>(rng() % 6), true);
      const Coeffs a = ref.product(g, ref.random(rng, static_cast<int>(rng() % 10), true));
      const Coeffs b = ref.product(g, ref.random(rng, static_cast<int>(rng() % 10), true));
      const Coeffs monic = ref.monicGcd(a, b);
      Poly pa(gf, 20, a), pb(gf, 20, b), r(gf, 20);
      ASSERT_EQ(voksPolyGFGCD_8u(pa, pb, r), vokOk);
      const Coeffs gcd = r.coeffs();
      ASSERT_EQ(ref.scaled(gcd, ref.inverse(gcd.back())), monic) << generator << " trial " << trial;
      ASSERT_EQ(voksPolyGFGCD_8u(pa, pb, pa), vokOk);
      ASSERT_EQ(pa.coeffs(), gcd);
      ASSERT_EQ(voksPolyGFGCD_8u(pa, pb, pb), vokOk);
      ASSERT_EQ(pb.coeffs(), gcd);  // gcd(gcd, b) is the gcd again, unscaled
    }
  }
}

// The result needs room for the smaller stored degree; when one source is
// zero the answer is the other one, which must fit as well.
TEST(PolyGcd, ResultCapacity) {
  const Field gf16(0x13);
  struct Case {
    Coeffs a, b;
    int resultMaxDegree;
    VokResult status;
  };
  const Coeffs degree5{1, 0, 0, 0, 0, 1}, degree2{1, 1, 1}, zero{0};
  const std::vector<Case> cases = {
      {degree5, degree2, 2, vokOk},
      {degree5, degree2, 1, vokErrLength},
      {degree2, degree5, 1, vokErrLength},
      {degree5, zero, 5, vokOk},
      {degree5, zero, 4, vokErrLength},
      {zero, degree5, 4, vokErrLength},
      {{0, 0, 0, 0, 0, 0}, degree2, 1, vokErrLength},
      {{1, 1, 0, 0, 0, 0}, zero, 1, vokOk},
  };
  for (const Case& c : cases) {
    const Poly a(gf16, 8, c.a), b(gf16, 8, c.b);
    Poly r(gf16, c.resultMaxDegree);
    const auto before = r.bytes();
    EXPECT_EQ(voksPolyGFGCD_8u(a, b, r), c.status)
        << ::testing::PrintToString(c.a) << ", " << ::testing::PrintToString(c.b) << " into " << c.resultMaxDegree;
    if (c.status != vokOk) {
      EXPECT_EQ(r.bytes(), before);
    }
  }
}

// The working copies hold 256 coefficients: a normalised degree of 255 is
// accepted, 256 is refused, and leading zeros beyond that do not count.
TEST(PolyGcd, SourcesUpToDegree255) {
  const Field gf256(0x11D);
  const Poly xPlusOne(gf256, 1, {1, 1});
  Coeffs degree255(256, 0);
  degree255[0] = degree255[255] = 1;  // x^255 + 1 has every non-zero element as a root
  Coeffs degree256(257, 0);
  degree256[0] = degree256[256] = 1;
  Coeffs storedHigh(301, 0);
  storedHigh[0] = storedHigh[1] = 1;
  struct Case {
    Coeffs a;
    VokResult status;
  };
  for (const Case& c : {Case{degree255, vokOk}, Case{degree256, vokErrLength}, Case{storedHigh, vokOk}}) {
    const Poly a(gf256, 300, c.a);
    Poly r(gf256, 1);
    ASSERT_EQ(voksPolyGFGCD_8u(a, xPlusOne, r), c.status) << c.a.size();
    ASSERT_EQ(voksPolyGFGCD_8u(xPlusOne, a, r), c.status) << c.a.size();
    if (c.status == vokOk) {
      EXPECT_EQ(r.coeffs(), (Coeffs{1, 1}));
    }
  }
}

// Every step runs in the first source's field, and the result takes it: a
// second source over a smaller field is never used to reduce remainders
// whose coefficients only the first field holds.
TEST(PolyGcd, ComputesInTheFirstSourcesField) {
  const Field gf16(0x13), gf256(0x11D);
  const Schoolbook ref(0x11D);
  const Coeffs a{7, 99, 180, 250, 1}, b{3, 0, 1};
  const Coeffs firstRemainder = ref.divide(a, b).second;
  ASSERT_FALSE(Schoolbook::isZero(firstRemainder));
  ASSERT_GE(*std::max_element(firstRemainder.begin(), firstRemainder.end()), 16);
  const Poly pa(gf256, 8, a), bOver16(gf16, 8, b), bOver256(gf256, 8, b);
  Poly mixed(gf16, 8), same(gf256, 8);
  ASSERT_EQ(voksPolyGFGCD_8u(pa, bOver16, mixed), vokOk);
  ASSERT_EQ(voksPolyGFGCD_8u(pa, bOver256, same), vokOk);
  EXPECT_EQ(mixed.coeffs(), same.coeffs());
  EXPECT_EQ(mixed.field(), gf256.get());
}

}  // namespace
