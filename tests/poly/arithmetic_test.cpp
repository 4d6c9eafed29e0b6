/*
 * Checks the GF(2^m) polynomial routines for sum, product, shift, derivative and evaluation
 * against worked tables and a slow reference model, Schoolbook. Coefficient lists run from the
 * lowest power up, so {1, 2, 3} is 1 + 2x + 3x^2, and the zero polynomial reads back as {0}. A
 * test builds a Field first, then Poly objects over it with a maximum degree and optional
 * coefficients, calls the C function and compares coeffs(). Where a destination is too small,
 * several tests also compare its bytes before and after, since a refused call must leave it
 * untouched.
 */
#include <gtest/gtest.h>

#include <climits>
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

using BinaryOperation = VokResult (*)(const PolyGF_8u*, const PolyGF_8u*, PolyGF_8u*);
using ShiftOperation = VokResult (*)(const PolyGF_8u*, std::int32_t, PolyGF_8u*);

// ------------------------------------------------------------------ sum

class PolySum : public ::testing::TestWithParam<BinaryOperation> {};

// Equal high coefficients cancel, and the result must then drop to its true degree: {1, 2, 3} +
// {0, 0, 3} gives 1, 2, 0 and is stored as {1, 2}. Full cancellation still leaves one zero
// coefficient. Unequal lengths are tried in both orders because the tail of the longer source has
// to be copied whichever side it is on.
TEST_P(PolySum, IsTheCoefficientwiseExclusiveOrNormalised) {
  const Field gf16(0x13);
  struct Case {
    Coeffs a, b, sum;
  };
  const std::vector<Case> cases = {
      {{1, 2, 3}, {0, 0, 3}, {1, 2}},
      {{1, 2, 3}, {1, 2, 3}, {0}},
      {{1, 2}, {4, 4, 0, 9}, {5, 6, 0, 9}},
      {{4, 4, 0, 9}, {1, 2}, {5, 6, 0, 9}},
      {{5, 0, 0}, {5}, {0}},
      {{5, 0, 0}, {4}, {1}},
  };
  for (const Case& c : cases) {
    const Poly a(gf16, 6, c.a), b(gf16, 6, c.b);
    Poly r(gf16, 6);
    ASSERT_EQ(GetParam()(a, b, r), vokOk);
    EXPECT_EQ(r.coeffs(), c.sum) << ::testing::PrintToString(c.a) << " + " << ::testing::PrintToString(c.b);
  }
}

// The calls build on one another, so their order matters. The first turns a into {6, 5, 4, 7};
// adding the unchanged b of sevens then gives 1, 2, 3, 0, which trims back to the original {1, 2,
// 3}. The last adds b to itself, where every coefficient cancels.
TEST_P(PolySum, DestinationMayBeEitherSourceOrBoth) {
  const Field gf16(0x13);
  Poly a(gf16, 4, {1, 2, 3}), b(gf16, 4, {7, 7, 7, 7});
  ASSERT_EQ(GetParam()(a, b, a), vokOk);
  EXPECT_EQ(a.coeffs(), (Coeffs{6, 5, 4, 7}));
  ASSERT_EQ(GetParam()(a, b, b), vokOk);
  EXPECT_EQ(b.coeffs(), (Coeffs{1, 2, 3}));
  ASSERT_EQ(GetParam()(b, b, b), vokOk);
  EXPECT_EQ(b.coeffs(), Coeffs{0});
}

// The destination needs room for the larger stored degree, even when the
// sum comes out shorter.
TEST_P(PolySum, CapacityFollowsTheLargerStoredDegree) {
  const Field gf16(0x13);
  const Poly a(gf16, 4, {1, 2, 3}), b(gf16, 4, {0, 0, 3});
  // The sum is {1, 2}, of degree 1, and would fit into tight. It is refused all the same because
  // both sources are stored with degree 2.
  Poly tight(gf16, 1), enough(gf16, 2);
  const auto before = tight.bytes();
  EXPECT_EQ(GetParam()(a, b, tight), vokErrLength);
  EXPECT_EQ(GetParam()(b, a, tight), vokErrLength);
  EXPECT_EQ(tight.bytes(), before);
  EXPECT_EQ(GetParam()(a, b, enough), vokOk);
}

// Addition and subtraction coincide in characteristic 2, so both functions run against the same
// expected values. The name generator goes by index and must keep the order of the Values list.
INSTANTIATE_TEST_SUITE_P(AddAndSub, PolySum, ::testing::Values(&voksPolyGFAdd_8u, &voksPolyGFSub_8u),
                         [](const auto& test) { return test.index == 0 ? "Add" : "Sub"; });

// -------------------------------------------------------------- product

TEST(PolyProduct, MatchesTheSchoolbookProduct) {
  // A fixed seed keeps the trials repeatable, so a reported generator and trial number identify
  // the same inputs on the next run.
  std::mt19937 rng(11);
  for (std::uint32_t generator : {0x13u, 0x11Du}) {
    const Field gf(generator);
    const Schoolbook ref(generator);
    for (int trial = 0; trial < 200; ++trial) {
      // Degrees run from 0 to 19, so a product reaches degree 38 at most and fits the
      // destination's 40. Passing false allows a zero leading coefficient, which exercises sources
      // that are not normalised.
      const Coeffs a = ref.random(rng, static_cast<int>(rng() % 20), false);
      const Coeffs b = ref.random(rng, static_cast<int>(rng() % 20), false);
      const Poly pa(gf, 20, a), pb(gf, 20, b);
      Poly r(gf, 40);
      ASSERT_EQ(voksPolyGFMul_8u(pa, pb, r), vokOk);
      ASSERT_EQ(r.coeffs(), ref.product(a, b)) << generator << " trial " << trial;
    }
  }
}

TEST(PolyProduct, ByZeroIsTheZeroPolynomial) {
  const Field gf256(0x11D);
  // Two forms of zero: one built without coefficients, and one stored with degree 2 whose
  // coefficients are all zero. The second catches code that recognises zero only by its stored
  // degree.
  const Poly p(gf256, 4, {9, 8, 7, 6}), zero(gf256, 4), storedZero(gf256, 4, {0, 0, 0});
  for (const Poly* z : {&zero, &storedZero}) {
    Poly r(gf256, 8);
    ASSERT_EQ(voksPolyGFMul_8u(p, *z, r), vokOk);
    EXPECT_EQ(r.coeffs(), Coeffs{0});
    ASSERT_EQ(voksPolyGFMul_8u(*z, p, r), vokOk);
    EXPECT_EQ(r.coeffs(), Coeffs{0});
  }
}

// The check counts stored degrees, so leading zeros need room too.
TEST(PolyProduct, CapacityCountsStoredDegrees) {
  const Field gf16(0x13);
  const Poly a(gf16, 4, {1, 1, 0}), b(gf16, 4, {1, 1});
  // Over this field (1 + x)^2 is 1 + x^2, as the two middle terms cancel, so the true degree is 2.
  // The stored degrees add up to 2 + 1 = 3, and that sum decides: a maximum of 2 is refused and 3
  // is accepted.
  Poly tight(gf16, 2), enough(gf16, 3);
  const auto before = tight.bytes();
  EXPECT_EQ(voksPolyGFMul_8u(a, b, tight), vokErrLength);
  EXPECT_EQ(tight.bytes(), before);
  ASSERT_EQ(voksPolyGFMul_8u(a, b, enough), vokOk);
  EXPECT_EQ(enough.coeffs(), (Coeffs{1, 0, 1}));
}

// The destination is cleared before the sources are read.
TEST(PolyProduct, DestinationThatIsASourceBecomesZero) {
  const Field gf16(0x13);
  Poly a(gf16, 6, {1, 2, 3}), b(gf16, 6, {4, 5});
  ASSERT_EQ(voksPolyGFMul_8u(a, b, a), vokOk);
  EXPECT_EQ(a.coeffs(), Coeffs{0});
  ASSERT_EQ(voksPolyGFMul_8u(a, b, b), vokOk);
  EXPECT_EQ(b.coeffs(), Coeffs{0});
}

// x^3 * x^3 is x^6 reduced by the first source's generator; the
// destination keeps its own field.
TEST(PolyProduct, ComputesInTheFirstSourcesField) {
  // The coefficient 8 stands for x^3 in both fields. Under 0x13, x^4 equals x + 1, so x^6 becomes
  // x^3 + x^2, which is 12. Under 0x11D, x^6 is below the degree of the generator and stays 64.
  // Swapping the sources therefore shows which field was used.
  const Field gf16(0x13), gf256(0x11D);
  const Poly over16(gf16, 2, {8}), over256(gf256, 2, {8});
  Poly r(gf256, 4);
  ASSERT_EQ(voksPolyGFMul_8u(over16, over256, r), vokOk);
  EXPECT_EQ(r.coeffs(), Coeffs{12});
  ASSERT_EQ(voksPolyGFMul_8u(over256, over16, r), vokOk);
  EXPECT_EQ(r.coeffs(), Coeffs{64});
  EXPECT_EQ(r.field(), gf256.get());
}

// --------------------------------------------------------------- shifts

struct ShiftCase {
  ShiftOperation shift;
  Coeffs source;
  std::int32_t n;
  Coeffs result;
};

// A left shift fills n low slots with zeros, and a right shift discards the n lowest coefficients.
// A count of zero still trims, zero stays {0} instead of growing, and a right shift past the top
// gives {0} even for INT32_MAX.
TEST(PolyShift, MovesCoefficientsAndNormalises) {
  const Field gf16(0x13);
  const std::vector<ShiftCase> cases = {
      {voksPolyGFShlC_8u, {7}, 3, {0, 0, 0, 7}},
      {voksPolyGFShlC_8u, {1, 2, 3}, 2, {0, 0, 1, 2, 3}},
      {voksPolyGFShlC_8u, {1, 2, 0}, 0, {1, 2}},
      {voksPolyGFShlC_8u, {0}, 5, {0}},
      {voksPolyGFShlC_8u, {0, 0, 0}, 2, {0}},
      {voksPolyGFShrC_8u, {1, 2, 3, 4}, 1, {2, 3, 4}},
      {voksPolyGFShrC_8u, {1, 2, 3, 4}, 3, {4}},
      {voksPolyGFShrC_8u, {1, 2, 3, 4}, 4, {0}},
      {voksPolyGFShrC_8u, {1, 2, 3, 4}, INT32_MAX, {0}},
      {voksPolyGFShrC_8u, {1, 2, 0, 0}, 1, {2}},
      {voksPolyGFShrC_8u, {1, 2, 0}, 0, {1, 2}},
  };
  for (const ShiftCase& c : cases) {
    const Poly src(gf16, 8, c.source);
    Poly dst(gf16, 8);
    ASSERT_EQ(c.shift(src, c.n, dst), vokOk) << ::testing::PrintToString(c.source) << " by " << c.n;
    EXPECT_EQ(dst.coeffs(), c.result) << ::testing::PrintToString(c.source) << " by " << c.n;
  }
}

// Shifting left by 3 moves slots 0 to 3 onto slots 3 to 6, so slot 3 is both read and written. A
// plain copy from the bottom up would overwrite the 4 there before moving it.
TEST(PolyShift, DestinationMayBeTheSource) {
  const Field gf16(0x13);
  Poly p(gf16, 8, {1, 2, 3, 4});
  ASSERT_EQ(voksPolyGFShlC_8u(p, 3, p), vokOk);
  EXPECT_EQ(p.coeffs(), (Coeffs{0, 0, 0, 1, 2, 3, 4}));
  ASSERT_EQ(voksPolyGFShrC_8u(p, 4, p), vokOk);
  EXPECT_EQ(p.coeffs(), (Coeffs{2, 3, 4}));
}

// The checks use the stored degree (leading zeros need room) and do not
// overflow for large counts.
TEST(PolyShift, CapacityUsesTheStoredDegree) {
  const Field gf16(0x13);
  struct Case {
    ShiftOperation shift;
    Coeffs source;
    std::int32_t n;
    int destinationMaxDegree;
    VokResult status;
  };
  // {1, 0, 0} shifted left by 2 needs degree 4 although its value would fit in degree 2. With {1,
  // 2}, degree 1 plus INT32_MAX exceeds 32 bits, and a wrapped negative sum would slip past a
  // simple comparison. For right shifts the need is the stored degree minus n, but not below 0, so
  // a count of 9 fits a destination of degree 0.
  const std::vector<Case> cases = {
      {voksPolyGFShlC_8u, {1, 0, 0}, 2, 3, vokErrLength},
      {voksPolyGFShlC_8u, {1, 0, 0}, 2, 4, vokOk},
      {voksPolyGFShlC_8u, {1, 2}, INT32_MAX, 9, vokErrLength},
      {voksPolyGFShlC_8u, {1}, INT32_MAX, 9, vokErrLength},
      {voksPolyGFShrC_8u, {1, 2, 3, 4, 0}, 1, 2, vokErrLength},
      {voksPolyGFShrC_8u, {1, 2, 3, 4, 0}, 1, 3, vokOk},
      {voksPolyGFShrC_8u, {1, 2, 3, 4, 0}, 9, 0, vokOk},
  };
  for (const Case& c : cases) {
    const Poly src(gf16, 8, c.source);
    Poly dst(gf16, c.destinationMaxDegree);
    const auto before = dst.bytes();
    EXPECT_EQ(c.shift(src, c.n, dst), c.status) << ::testing::PrintToString(c.source) << " by " << c.n;
    if (c.status != vokOk) {
      EXPECT_EQ(dst.bytes(), before);
    }
  }
}

// ----------------------------------------------------------- derivative

TEST(PolyDerivative, KeepsOddPowersAndDropsEvenOnes) {
  // The derivative multiplies the coefficient of x^k by k, which in characteristic 2 is 0 for even
  // k and 1 for odd k. From {1, 2, 3, 4, 5}, the 2 moves to x^0 and the 4 to x^2, giving {2, 0,
  // 4}.
  const Field gf16(0x13);
  struct Case {
    Coeffs source, derivative;
  };
  const std::vector<Case> cases = {
      {{5}, {0}},
      {{1, 1, 1}, {1}},
      {{0, 0, 0, 1}, {0, 0, 1}},
      {{1, 2, 3, 4, 5}, {2, 0, 4}},
      {{1, 2, 3, 4, 5, 6}, {2, 0, 4, 0, 6}},
      {{0, 0, 7}, {0}},
      {{1, 2, 0, 0}, {2}},
  };
  for (const Case& c : cases) {
    const Poly src(gf16, 8, c.source);
    Poly dst(gf16, 8);
    ASSERT_EQ(voksPolyGFDerive_8u(src, dst), vokOk);
    EXPECT_EQ(dst.coeffs(), c.derivative) << ::testing::PrintToString(c.source);
  }
}

TEST(PolyDerivative, NeedsAsManySlotsAsTheStoredDegree) {
  const Field gf16(0x13);
  Poly src(gf16, 8, {1, 2, 3, 4, 0});
  // The stored degree of 4 calls for a destination of degree 3, that is 4 slots. The trimmed
  // result has only degree 2, yet tooSmall is refused.
  Poly exact(gf16, 3), tooSmall(gf16, 2);
  const auto before = tooSmall.bytes();
  EXPECT_EQ(voksPolyGFDerive_8u(src, tooSmall), vokErrLength);
  EXPECT_EQ(tooSmall.bytes(), before);
  ASSERT_EQ(voksPolyGFDerive_8u(src, exact), vokOk);
  EXPECT_EQ(exact.coeffs(), (Coeffs{2, 0, 4}));
  // The in-place call comes last because it overwrites the source the earlier calls rely on.
  ASSERT_EQ(voksPolyGFDerive_8u(src, src), vokOk);
  EXPECT_EQ(src.coeffs(), (Coeffs{2, 0, 4}));
}

// ---------------------------------------------------------------- value

TEST(PolyValue, MatchesThePowerSumAtEveryElement) {
  std::mt19937 rng(5);
  for (std::uint32_t generator : {0x13u, 0x11Du}) {
    const Field gf(generator);
    const Schoolbook ref(generator);
    for (int trial = 0; trial < 8; ++trial) {
      const Coeffs c = ref.random(rng, static_cast<int>(rng() % 12), false);
      const Poly p(gf, 12, c);
      // The counter is an int because q is 256 for the larger field; a byte counter would wrap
      // from 255 to 0 and the loop would never end.
      for (int x = 0; x < gf.q(); ++x) {
        std::uint8_t v = 0;
        ASSERT_EQ(voksPolyGFValue_8u(p, static_cast<std::uint8_t>(x), &v), vokOk);
        ASSERT_EQ(v, ref.value(c, static_cast<std::uint8_t>(x))) << generator << " at " << x;
      }
    }
  }
}

// At 0 only the constant term remains, and at 1 the value is the exclusive or of all coefficients,
// 3 ^ 5 ^ 9 = 15.
TEST(PolyValue, EdgeElements) {
  const Field gf16(0x13), gf256(0x11D);
  const Poly p(gf16, 6, {3, 5, 9, 0, 0});
  std::uint8_t v = 0;
  ASSERT_EQ(voksPolyGFValue_8u(p, 0, &v), vokOk);
  EXPECT_EQ(v, 3);
  ASSERT_EQ(voksPolyGFValue_8u(p, 1, &v), vokOk);
  EXPECT_EQ(v, 3 ^ 5 ^ 9);
  const Poly constant(gf16, 0, {11});
  ASSERT_EQ(voksPolyGFValue_8u(constant, 15, &v), vokOk);
  EXPECT_EQ(v, 11);
  // The marker shows that a refused evaluation leaves the output alone. 16 is the first byte that
  // is not an element of GF(16).
  v = 0xEE;
  EXPECT_EQ(voksPolyGFValue_8u(p, 16, &v), vokErrOutOfRange);
  EXPECT_EQ(voksPolyGFValue_8u(p, 255, &v), vokErrOutOfRange);
  EXPECT_EQ(v, 0xEE);
  // This is the polynomial x, so its value is its argument. 255, refused over GF(16) above, is a
  // valid element here.
  const Poly q256(gf256, 2, {0, 1});
  ASSERT_EQ(voksPolyGFValue_8u(q256, 255, &v), vokOk);
  EXPECT_EQ(v, 255);
}

}  // namespace
