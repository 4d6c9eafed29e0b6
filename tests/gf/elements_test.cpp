/*
 * Exercises the single-element operations of a field through the C interface. The parameterised
 * suite runs whole small fields exhaustively: products are checked against carry-less
 * multiplication first, and division, inversion, powers and logarithms are then checked by
 * multiplying back with the field's own product. The plain tests add what exhaustive loops do not
 * reach: block sizes, extreme exponents, edge values and refused calls. Results come back through
 * a pointer beside a status, so refused calls are also checked for leaving that byte alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/binary_poly.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Field;

// In the sixteen-element field of the refusal tests this is no element, so it cannot be mistaken
// for a result.
constexpr std::uint8_t kCanary = 0xA7;

TEST(GFSize, ReportsTwoTablesAndTheFixedFields) {
  // The size is 40 + 2 * 2^m: 40 + 4 = 44, 40 + 32 = 72 and 40 + 512 = 552.
  for (auto [m, size] : {std::pair{1, 44}, std::pair{4, 72}, std::pair{8, 552}}) {
    std::int32_t s = 0;
    EXPECT_EQ(voksGFGetSize_8u(m, &s), vokOk);
    EXPECT_EQ(s, size);
  }
  // The odd start value shows that a refused degree leaves the output as it was.
  std::int32_t s = 7;
  EXPECT_EQ(voksGFGetSize_8u(0, &s), vokErrOutOfRange);
  EXPECT_EQ(voksGFGetSize_8u(9, &s), vokErrOutOfRange);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(voksGFGetSize_8u(9, nullptr), vokErrNullPtr);
}

// Every product of every pair agrees with carry-less multiplication modulo
// the generator, and division and inversion undo it.
class GFArithmetic : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(GFArithmetic, ProductsMatchCarrylessMultiplication) {
  const Field gf(GetParam());
  for (int a = 0; a < gf.q(); ++a)
    for (int b = 0; b < gf.q(); ++b) {
      std::uint8_t r = kCanary;
      ASSERT_EQ(voksGFMul_8u(std::uint8_t(a), std::uint8_t(b), &r, gf), vokOk);
      ASSERT_EQ(r, voks_test::binaryMulMod(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b), GetParam()))
          << a << " * " << b;
    }
}

TEST_P(GFArithmetic, DivisionAndInverseUndoTheProduct) {
  const Field gf(GetParam());
  // The divisor starts at 1 because zero has no inverse; the dividend does include zero, whose
  // quotient must be zero.
  for (int a = 0; a < gf.q(); ++a)
    for (int b = 1; b < gf.q(); ++b) {
      std::uint8_t quotient = 0, back = 0, inverse = 0, one = 0;
      ASSERT_EQ(voksGFDiv_8u(std::uint8_t(a), std::uint8_t(b), &quotient, gf), vokOk);
      back = gf.mul(quotient, std::uint8_t(b));
      ASSERT_EQ(back, a);
      ASSERT_EQ(voksGFInv_8u(std::uint8_t(b), &inverse, gf), vokOk);
      one = gf.mul(inverse, std::uint8_t(b));
      ASSERT_EQ(one, 1);
    }
}

TEST_P(GFArithmetic, PowerMatchesRepeatedMultiplication) {
  const Field gf(GetParam());
  // Nonzero elements form a group of this order. The exponents below run past twice that number,
  // so the reduction of the exponent is met more than once in both directions.
  const int order = gf.q() - 1;
  for (int a = 0; a < gf.q(); ++a) {
    std::uint8_t inverse = 0;
    // For a = 0 the inverse stays 0 and up and down are not consulted: the expected power is 0 at
    // every exponent, including 0^0.
    if (a != 0) voksGFInv_8u(std::uint8_t(a), &inverse, gf);
    std::uint8_t up = 1, down = 1;  // a^e and a^-e by repeated products
    for (int e = 0; e <= 2 * order + 3; ++e) {
      std::uint8_t r = 0;
      ASSERT_EQ(voksGFPow_8u(std::uint8_t(a), e, &r, gf), vokOk);
      ASSERT_EQ(r, a == 0 ? 0 : up) << a << "^" << e;
      ASSERT_EQ(voksGFPow_8u(std::uint8_t(a), -e, &r, gf), vokOk);
      ASSERT_EQ(r, a == 0 ? 0 : down) << a << "^-" << e;
      // Advancing after the checks keeps up equal to a^e and down equal to a^-e while exponent e
      // is tested.
      up = gf.mul(up, std::uint8_t(a));
      down = gf.mul(down, inverse);
    }
  }
}

TEST_P(GFArithmetic, ExpAndLogAreInverseTables) {
  const Field gf(GetParam());
  for (int a = 1; a < gf.q(); ++a) {
    std::uint8_t log = 0, back = 0;
    ASSERT_EQ(voksGFLogAlpha_8u(std::uint8_t(a), &log, gf), vokOk);
    // A logarithm lies in 0 to q - 2; the exponent q - 1 is never returned here, though
    // voksGFExpAlpha_8u accepts it below.
    EXPECT_LT(log, gf.q() - 1);
    ASSERT_EQ(voksGFExpAlpha_8u(log, &back, gf), vokOk);
    EXPECT_EQ(back, a);
  }
  std::uint8_t r = 0;
  EXPECT_EQ(voksGFExpAlpha_8u(0, &r, gf), vokOk);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(voksGFExpAlpha_8u(std::uint8_t(gf.q() - 1), &r, gf), vokOk);
  EXPECT_EQ(r, 1);
}

// The masks cover each degree from 1 to 8. Under 0x1F and 0x11B x does not generate the group, so
// alpha is another element there. Suffixes print the mask in decimal: 0x13 becomes mask19.
INSTANTIATE_TEST_SUITE_P(Fields, GFArithmetic,
                         ::testing::Values(0x3u, 0x7u, 0xBu, 0x13u, 0x1Fu, 0x25u, 0x43u, 0x83u, 0x11Du, 0x11Bu),
                         [](const auto& test) { return "mask" + std::to_string(test.param); });

TEST(GFElements, ExtremePowers) {
  const Field gf(0x11D);
  std::uint8_t r = 0;
  // INT32_MIN has no positive counterpart in 32 bits, so reducing by plain negation would
  // overflow. The last two are multiples of 255 and must give 1.
  for (std::int32_t e : {INT32_MIN, INT32_MAX, 255 * 1000, -255 * 7}) {
    ASSERT_EQ(voksGFPow_8u(2, e, &r, gf), vokOk);
    // The remainder keeps the sign of the dividend in C++, so 255 is added before the second
    // reduction. INT32_MIN leaves -128, which becomes 127.
    const int residue = static_cast<int>(((static_cast<std::int64_t>(e) % 255) + 255) % 255);
    std::uint8_t expected = 0;
    voksGFExpAlpha_8u(std::uint8_t(residue), &expected, gf);
    EXPECT_EQ(r, expected) << e;
  }
  const Field gf2(0x3);
  // With two elements the group order is 1, so any exponent reduces to 0.
  for (std::int32_t e : {0, 1, -1, 12345}) {
    ASSERT_EQ(voksGFPow_8u(1, e, &r, gf2), vokOk);
    EXPECT_EQ(r, 1);
  }
}

TEST(GFElements, AddSubNegAreExclusiveOrAndIdentity) {
  // In characteristic two each element is its own negative, which makes subtraction the same as
  // addition.
  const Field gf(0x13);
  for (int a = 0; a < 16; ++a)
    for (int b = 0; b < 16; ++b) {
      std::uint8_t sum = 0, difference = 0, negation = 0;
      voksGFAdd_8u(std::uint8_t(a), std::uint8_t(b), &sum, gf);
      voksGFSub_8u(std::uint8_t(a), std::uint8_t(b), &difference, gf);
      voksGFNeg_8u(std::uint8_t(a), &negation, gf);
      EXPECT_EQ(sum, a ^ b);
      EXPECT_EQ(difference, a ^ b);
      EXPECT_EQ(negation, a);
    }
}

// Each bad call returns its status and leaves the result byte untouched.
TEST(GFElements, BadCallsReportInCheckOrderAndWriteNothing) {
  const Field gf(0x13);
  std::vector<std::uint8_t> polyBlock(64, 0);
  std::int32_t polySize = 0;
  voksPolyGFGetSize_8u(4, &polySize);
  ASSERT_EQ(voksPolyGFInit_8u(gf, 4, reinterpret_cast<PolyGF_8u*>(polyBlock.data())), vokOk);
  // A properly initialised polynomial context, so the refusal comes from its kind and not from
  // random bytes.
  const auto* notAField = reinterpret_cast<const GFContext_8u*>(polyBlock.data());
  std::uint8_t r = kCanary;
  struct Case {
    const char* what;
    std::function<VokResult()> call;
    VokResult expected;
  };
  // Several cases carry two faults at once, and the expected status tells which check runs first:
  // null pointers, then the context kind, then the range, then division by zero. For example 16 /
  // 0 reports the range, while 5 / 0 reports the zero divisor.
  const std::vector<Case> cases = {
      {"mul null result", [&] { return voksGFMul_8u(99, 99, nullptr, notAField); }, vokErrNullPtr},
      {"mul null field", [&] { return voksGFMul_8u(1, 1, &r, nullptr); }, vokErrNullPtr},
      {"mul wrong context before range", [&] { return voksGFMul_8u(99, 1, &r, notAField); }, vokErrContextMismatch},
      {"mul first out of range", [&] { return voksGFMul_8u(16, 1, &r, gf); }, vokErrOutOfRange},
      {"mul second out of range", [&] { return voksGFMul_8u(1, 255, &r, gf); }, vokErrOutOfRange},
      {"add out of range", [&] { return voksGFAdd_8u(1, 16, &r, gf); }, vokErrOutOfRange},
      {"sub out of range", [&] { return voksGFSub_8u(16, 1, &r, gf); }, vokErrOutOfRange},
      {"neg out of range", [&] { return voksGFNeg_8u(16, &r, gf); }, vokErrOutOfRange},
      {"div by zero", [&] { return voksGFDiv_8u(5, 0, &r, gf); }, vokErrDivByZero},
      {"zero by zero", [&] { return voksGFDiv_8u(0, 0, &r, gf); }, vokErrDivByZero},
      {"div range before zero", [&] { return voksGFDiv_8u(16, 0, &r, gf); }, vokErrOutOfRange},
      {"div divisor range before zero", [&] { return voksGFDiv_8u(0, 16, &r, gf); }, vokErrOutOfRange},
      {"inverse of zero", [&] { return voksGFInv_8u(0, &r, gf); }, vokErrDivByZero},
      {"inverse out of range", [&] { return voksGFInv_8u(16, &r, gf); }, vokErrOutOfRange},
      {"pow out of range", [&] { return voksGFPow_8u(16, 3, &r, gf); }, vokErrOutOfRange},
      {"exp of q", [&] { return voksGFExpAlpha_8u(16, &r, gf); }, vokErrOutOfRange},
      {"log of zero", [&] { return voksGFLogAlpha_8u(0, &r, gf); }, vokErrBadArg},
      {"log out of range", [&] { return voksGFLogAlpha_8u(16, &r, gf); }, vokErrOutOfRange},
      {"log wrong context", [&] { return voksGFLogAlpha_8u(0, &r, notAField); }, vokErrContextMismatch},
  };
  // r is not reset between cases, so the canary must survive the whole list.
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), c.expected) << c.what;
    EXPECT_EQ(r, kCanary) << c.what;
  }
}

TEST(GFElements, SmallEdgeValues) {
  const Field gf(0x13);
  std::uint8_t r = kCanary;
  EXPECT_EQ(voksGFDiv_8u(0, 7, &r, gf), vokOk);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(voksGFInv_8u(1, &r, gf), vokOk);
  EXPECT_EQ(r, 1);
  // Zero to the power zero is 0 in this library, not the 1 that some conventions use.
  EXPECT_EQ(voksGFPow_8u(0, 0, &r, gf), vokOk);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(voksGFLogAlpha_8u(1, &r, gf), vokOk);
  EXPECT_EQ(r, 0);
  // alpha^3 * alpha^12: the logarithm sum is exactly q - 1.
  EXPECT_EQ(voksGFMul_8u(8, 15, &r, gf), vokOk);
  EXPECT_EQ(r, 1);
  const Field gf256(0x11D);
  // The largest exponent a byte can hold is exactly q - 1 here, so no byte is out of range in this
  // field.
  EXPECT_EQ(voksGFExpAlpha_8u(255, &r, gf256), vokOk);
  EXPECT_EQ(r, 1);
}

}  // namespace
