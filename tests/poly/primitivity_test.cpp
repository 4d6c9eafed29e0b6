#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/binary_poly.hpp"
#include "support/failing_allocator.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Field;
using voks_test::Poly;

int primitive(const Poly& p, std::int32_t declaredIrreducible = 0) {
  std::int32_t answer = -1;
  EXPECT_EQ(voksPolyGFPrimitive_8u(p, declaredIrreducible, &answer), vokOk);
  return answer;
}

// Primitive exactly when irreducible and x has order 2^d - 1, computed by
// brute force, for every binary polynomial of exact degree 1 to 12; the
// counts are the numbers of primitive polynomials.
TEST(PolyPrimitive, AgreesWithBruteForceOrderOverGF2) {
  const Field gf2(0x3);
  const std::vector<int> expectedCounts{0, 0, 1, 2, 2, 6, 6, 18, 16, 48, 60, 176, 144};
  for (int d = 1; d <= 12; ++d) {
    int count = 0;
    for (std::uint64_t mask = 1u << d; mask < (2u << d); ++mask) {
      const Poly p(gf2, d, voks_test::binaryCoefficients(mask, d));
      const bool truth =
          d >= 2 && voks_test::binaryIsIrreducible(mask) && voks_test::binaryOrder(2, mask) == (1u << d) - 1;
      const int answer = primitive(p);
      ASSERT_EQ(answer, truth ? 1 : 0) << mask;
      if (voks_test::binaryIsIrreducible(mask)) {
        ASSERT_EQ(primitive(p, 1), answer) << mask;
      }
      count += answer;
    }
    EXPECT_EQ(count, expectedCounts[static_cast<std::size_t>(d)]) << d;
  }
}

TEST(PolyPrimitive, KnownAnswers) {
  const Field gf2(0x3), gf4(0x7);
  struct Case {
    const GFContext_8u* field;
    std::uint64_t mask;
    int degree;
    std::int32_t declared;
    int expected;
  };
  const std::vector<Case> cases = {
      {gf2, 0x13, 4, 0, 1},   {gf2, 0x1F, 4, 0, 0},  // irreducible, but x has order 5
      {gf2, 0x11D, 8, 0, 1},  {gf2, 0x11B, 8, 0, 0},  // irreducible, but x has order 51
      {gf2, 0x2, 1, 0, 0},    {gf2, 0x3, 1, 0, 0},   {gf2, 0x3, 1, 1, 0},  // degree 1, x + 1 included
      {gf2, 0x5, 2, 2, 0},  // 2 runs the irreducibility test
      {gf4, 0x7, 2, 0, 0},    {gf4, 0xB, 3, 0, 1},   // x^2 + x + 1 splits over GF(4)
      {gf2, 0x1, 0, 0, 0},    {gf2, 0x1, 0, 1, 0},   // constants
      {gf2, (1ull << 31) | 0x9, 31, 0, 1},  // x^31 + x^3 + 1
      {gf2, (1ull << 32) | 0x400007ull, 32, 1, 1},  // x^32 + x^22 + x^2 + x + 1
  };
  for (const Case& c : cases) {
    const Poly p(c.field, c.degree, voks_test::binaryCoefficients(c.mask, c.degree));
    EXPECT_EQ(primitive(p, c.declared), c.expected) << std::hex << c.mask;
  }
}

// Constants answer 0, also when stored with leading zeros, whatever their
// coefficients and whatever the caller declares.
TEST(PolyPrimitive, ConstantsAreNotPrimitive) {
  const Field gf2(0x3), gf4(0x7);
  const Poly three(gf4, 1, {3, 0});
  const Poly zero(gf2, 40, std::vector<std::uint8_t>(41, 0));
  std::vector<std::uint8_t> oneCoeffs(41, 0);
  oneCoeffs[0] = 1;
  const Poly one(gf2, 40, oneCoeffs);
  for (const Poly* p : {&three, &zero, &one})
    for (std::int32_t declared : {0, 1}) EXPECT_EQ(primitive(*p, declared), 0);
}

TEST(PolyPrimitive, RefusesWhatItCannotDecide) {
  const Field gf16(0x13), gf2(0x3);
  std::int32_t answer = -1;
  const Poly notBinary(gf16, 2, {1, 2, 1});
  EXPECT_EQ(voksPolyGFPrimitive_8u(notBinary, 0, &answer), vokErrBadArg);
  const Poly tooLong(gf2, 33, voks_test::binaryCoefficients((1ull << 33) | 0x2001ull, 33));
  EXPECT_EQ(voksPolyGFPrimitive_8u(tooLong, 1, &answer), vokErrBadArg);
  Poly outOfField(gf16, 2);
  outOfField.setRaw({1, 16, 1});
  EXPECT_EQ(voksPolyGFPrimitive_8u(outOfField, 0, &answer), vokErrOutOfRange);
  EXPECT_EQ(answer, -1);
  EXPECT_EQ(voksPolyGFPrimitive_8u(nullptr, 0, &answer), vokErrNullPtr);
  EXPECT_EQ(voksPolyGFPrimitive_8u(notBinary, 0, nullptr), vokErrNullPtr);
  EXPECT_EQ(voksPolyGFPrimitive_8u(reinterpret_cast<const PolyGF_8u*>(gf2.get()), 0, &answer),
            vokErrContextMismatch);
}

TEST(PolyPrimitive, AllocationFailuresWriteNothingAndLeakNothing) {
  const Field gf2(0x3);
  const Poly p(gf2, 8, voks_test::binaryCoefficients(0x11D, 8));
  for (std::int32_t declared : {0, 1}) {
    const int requests = declared == 1 ? 3 : 7;
    for (int n = 1; n <= requests; ++n) {
      std::int32_t answer = -1;
      const auto live = voks_test::liveAllocations();
      {
        voks_test::FailingAllocation failing(n);
        EXPECT_EQ(voksPolyGFPrimitive_8u(p, declared, &answer), vokErrMemAlloc) << n;
      }
      EXPECT_EQ(answer, -1);
      EXPECT_EQ(voks_test::liveAllocations(), live);
    }
  }
  // A reducible polynomial is answered by the irreducibility test alone.
  const Poly reducible(gf2, 8, voks_test::binaryCoefficients(0x101, 8));
  voks_test::resetAllocationCounts();
  EXPECT_EQ(primitive(reducible), 0);
  EXPECT_EQ(voks_test::allocationRequests(), 4);
}

}  // namespace
