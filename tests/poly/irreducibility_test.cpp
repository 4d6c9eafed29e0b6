#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "support/binary_poly.hpp"
#include "support/failing_allocator.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Field;
using voks_test::Poly;

int irreducible(const Poly& p) {
  std::int32_t answer = -1;
  EXPECT_EQ(voksPolyGFIrreducible_8u(p, &answer), vokOk);
  return answer;
}

// Over GF(2) the answer agrees with trial division for every polynomial of
// exact degree 1 to 12.
TEST(PolyIrreducible, AgreesWithTrialDivisionOverGF2) {
  const Field gf2(0x3);
  for (int d = 1; d <= 12; ++d) {
    int count = 0;
    for (std::uint32_t mask = 1u << d; mask < (2u << d); ++mask) {
      const Poly p(gf2, d, voks_test::binaryCoefficients(mask, d));
      const int answer = irreducible(p);
      ASSERT_EQ(answer, voks_test::binaryIsIrreducible(mask) ? 1 : 0) << mask;
      count += answer;
    }
    if (d == 8) {
      EXPECT_EQ(count, 30);
    }
  }
}

// Over a larger field the test runs in that field: a polynomial of degree 2
// or 3 is irreducible exactly when it has no root there.
TEST(PolyIrreducible, LowDegreesOverExtensionFieldsHaveNoRoots) {
  std::mt19937 rng(7);
  for (std::uint32_t mask : {0x7u, 0xBu, 0x13u, 0x11Du}) {
    const Field gf(mask);
    const bool exhaustive = gf.q() <= 8;
    const int trials = exhaustive ? gf.q() * gf.q() * gf.q() * (gf.q() - 1) : 3000;
    for (int t = 0; t < trials; ++t) {
      const int d = exhaustive ? 3 : 2 + t % 2;
      std::vector<std::uint8_t> c(static_cast<std::size_t>(d) + 1);
      int code = t;
      for (int i = 0; i < d; ++i) {
        c[static_cast<std::size_t>(i)] =
            std::uint8_t(exhaustive ? static_cast<unsigned>(code % gf.q()) : rng() % static_cast<unsigned>(gf.q()));
        code /= gf.q();
      }
      c.back() = std::uint8_t(exhaustive ? 1u + static_cast<unsigned>(code % (gf.q() - 1))
                                         : 1 + rng() % static_cast<unsigned>(gf.q() - 1));
      bool hasRoot = c[0] == 0;
      for (int x = 1; x < gf.q() && !hasRoot; ++x) {
        std::uint8_t v = c.back();
        for (int i = d - 1; i >= 0; --i) v = std::uint8_t(gf.mul(v, std::uint8_t(x)) ^ c[static_cast<std::size_t>(i)]);
        hasRoot = v == 0;
      }
      const Poly p(gf, d, c);
      ASSERT_EQ(irreducible(p), hasRoot ? 0 : 1) << "field " << mask << " case " << t;
    }
  }
}

// Stages beyond the first over an extension field: the monic irreducible
// polynomials of degree d over GF(q) number (1/d) sum over e | d of
// mu(e) q^(d/e), that is 60 and 204 for d = 4 and 5 over GF(4), and 3 * 60
// and 3 * 204 with any non-zero leading coefficient.
TEST(PolyIrreducible, CountsOverGF4MatchTheNecklaceFormula) {
  const Field gf4(0x7);
  for (auto [d, monic] : {std::pair{4, 60}, std::pair{5, 204}}) {
    int count = 0;
    std::vector<std::uint8_t> c(static_cast<std::size_t>(d) + 1);
    for (int code = 0; code < 3 << (2 * d); ++code) {
      for (int i = 0; i < d; ++i) c[static_cast<std::size_t>(i)] = std::uint8_t((code >> (2 * i)) & 3);
      c.back() = std::uint8_t(1 + (code >> (2 * d)));
      count += irreducible(Poly(gf4, d, c));
    }
    EXPECT_EQ(count, 3 * monic) << d;
  }
}

TEST(PolyIrreducible, KnownAnswers) {
  const Field gf2(0x3), gf4(0x7);
  struct Case {
    const GFContext_8u* field;
    std::vector<std::uint8_t> coeffs;
    int expected;
  };
  const std::vector<Case> cases = {
      {gf2, {0, 1}, 1},           {gf2, {1, 1}, 1},          {gf2, {1, 1, 1}, 1},
      {gf2, {1, 0, 1}, 0},        {gf2, {0, 1, 1}, 0},       {gf2, {0, 0, 1}, 0},
      {gf4, {1, 1, 1}, 0},        {gf4, {1, 1, 0, 1}, 1},
      {gf2, {1, 1, 1, 0, 0}, 0},  // x^2 + x + 1 stored at degree 4: its second stage finds gcd = f
      {gf2, {1}, 0},              {gf2, {0}, 0},
      {gf4, {3, 0, 0}, 0},        // a constant stored with leading zeros
      {gf4, {3, 2}, 1},           // every degree-1 polynomial
  };
  for (const Case& c : cases) {
    const Poly p(c.field, static_cast<int>(c.coeffs.size()) + 2, c.coeffs);
    EXPECT_EQ(irreducible(p), c.expected) << ::testing::PrintToString(c.coeffs);
  }
}

TEST(PolyIrreducible, BadCalls) {
  const Field gf16(0x13);
  Poly p(gf16, 4, {1, 1, 0, 0, 1});
  std::int32_t answer = -1;
  EXPECT_EQ(voksPolyGFIrreducible_8u(p, nullptr), vokErrNullPtr);
  EXPECT_EQ(voksPolyGFIrreducible_8u(nullptr, &answer), vokErrNullPtr);
  EXPECT_EQ(voksPolyGFIrreducible_8u(reinterpret_cast<const PolyGF_8u*>(gf16.get()), &answer), vokErrContextMismatch);
  for (int bad : {16, 200, 255}) {
    p.setRaw({1, std::uint8_t(bad), 0, 0, 1});
    EXPECT_EQ(voksPolyGFIrreducible_8u(p, &answer), vokErrOutOfRange);
  }
  EXPECT_EQ(answer, -1);
}

TEST(PolyIrreducible, AllocationFailureKeepsTheAnswerAndLeaksNothing) {
  const Field gf2(0x3);
  const Poly p(gf2, 8, voks_test::binaryCoefficients(0x11D, 8));
  for (int n = 1; n <= 4; ++n) {
    std::int32_t answer = -1;
    const auto live = voks_test::liveAllocations();
    {
      voks_test::FailingAllocation failing(n);
      EXPECT_EQ(voksPolyGFIrreducible_8u(p, &answer), vokErrMemAlloc) << n;
    }
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(voks_test::liveAllocations(), live);
  }
}

}  // namespace
