/*
 * Builds GF(2^m) contexts in byte blocks owned by the caller and compares them with slow reference
 * arithmetic from the test support code. A polynomial starts as a mask, is unpacked into
 * coefficients with the lowest power first, and goes to voksGFInit_8u; the tables that come out
 * are then walked power by power. Further tests cover fixed tables, the degree-one field, refused
 * input and failing allocations. Blocks are prefilled so that a refused call can be shown to have
 * written nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gf/gf_context.hpp"
#include "support/binary_poly.hpp"
#include "support/failing_allocator.hpp"
#include "voks.h"

namespace {

struct FieldBlock {
  // Forty fixed bytes plus two tables of q bytes each, which makes 552 for m = 8. The nonzero fill
  // makes a stray write show when the block is compared with an earlier copy.
  std::vector<std::uint8_t> bytes;
  explicit FieldBlock(int m) : bytes(static_cast<std::size_t>(2 * (1 << m) + 40), 0x5C) {}
  GFContext_8u* ctx() { return reinterpret_cast<GFContext_8u*>(bytes.data()); }
};

// The smallest element of full multiplicative order, by brute force.
std::uint32_t smallestGenerator(std::uint32_t mask, int m) {
  // The search starts at 2 because 1 has order 1; zero comes back if no element reaches order 2^m
  // - 1.
  for (std::uint32_t b = 2; b < (1u << m); ++b)
    if (voks_test::binaryOrder(b, mask) == (1u << m) - 1) return b;
  return 0;
}

// Every binary polynomial of degree m is accepted exactly when it is
// irreducible; alpha is x exactly when x generates the multiplicative group,
// otherwise the smallest generator; the tables are the powers of alpha.
TEST(GFConstruction, AgreesWithBruteForceForEveryBinaryPolynomial) {
  for (int m = 2; m <= 8; ++m) {
    // Bit m is the highest bit set in these masks, so m = 2 covers 4 to 7, of which only 7 is
    // irreducible.
    for (std::uint32_t mask = 1u << m; mask < (2u << m); ++mask) {
      SCOPED_TRACE(mask);
      FieldBlock block(m);
      const auto coeffs = voks_test::binaryCoefficients(mask, m);
      const VokResult st = voksGFInit_8u(m, coeffs.data(), block.ctx());
      if (!voks_test::binaryIsIrreducible(mask)) {
        ASSERT_EQ(st, vokErrBadArg);
        continue;
      }
      ASSERT_EQ(st, vokOk);
      const GFContext_8u& gf = *block.ctx();
      const std::uint32_t q = 1u << m;
      const bool xPrimitive = voks_test::binaryOrder(2, mask) == q - 1;
      EXPECT_EQ(gf.primitive, xPrimitive ? 2u : smallestGenerator(mask, m));
      EXPECT_EQ(gf.generator, mask);
      EXPECT_EQ(gf.m, m);
      EXPECT_EQ(gf.q, q);
      // power follows alpha^i by reference multiplication, so both tables are held against values
      // that the library did not compute.
      std::uint64_t power = 1;
      for (std::uint32_t i = 0; i + 1 < q; ++i) {
        ASSERT_EQ(gf.expTable[i], power);
        ASSERT_EQ(gf.logTable[power], i);
        power = voks_test::binaryMulMod(power, gf.primitive, mask);
      }
      // One entry lies beyond the q - 1 distinct powers: exponent q - 1 wraps round to 1.
      EXPECT_EQ(gf.expTable[q - 1], 1);
      // Zero has no logarithm; its slot holds 255 whatever the field size.
      EXPECT_EQ(gf.logTable[0], 255);
      // The table pointers lead into the caller's block, exponents first and logarithms q bytes
      // later, so a context depends on its block staying where it is.
      EXPECT_EQ(gf.expTable, block.bytes.data() + 40);
      EXPECT_EQ(gf.logTable, block.bytes.data() + 40 + q);
    }
  }
}

TEST(GFConstruction, KnownFields) {
  FieldBlock b8(8);
  const auto c11d = voks_test::binaryCoefficients(0x11D, 8);
  ASSERT_EQ(voksGFInit_8u(8, c11d.data(), b8.ctx()), vokOk);
  const GFContext_8u& gf = *b8.ctx();
  EXPECT_EQ(gf.primitive, 2);
  EXPECT_EQ(gf.expTable[1], 2);
  // x^8 reduces to 0x11D without its top bit, 0x1D, which is 29.
  EXPECT_EQ(gf.expTable[8], 29);
  EXPECT_EQ(gf.expTable[255], 1);
  EXPECT_EQ(gf.logTable[2], 1);
  EXPECT_EQ(gf.logTable[1], 0);

  FieldBlock b4(4);
  const auto c13 = voks_test::binaryCoefficients(0x13, 4);
  ASSERT_EQ(voksGFInit_8u(4, c13.data(), b4.ctx()), vokOk);
  const std::vector<std::uint8_t> exp{1, 2, 4, 8, 3, 6, 12, 11, 5, 10, 7, 14, 15, 13, 9, 1};
  const std::vector<std::uint8_t> log{255, 0, 1, 4, 2, 8, 5, 10, 3, 14, 9, 7, 6, 13, 11, 12};
  EXPECT_EQ(std::vector<std::uint8_t>(b4.ctx()->expTable, b4.ctx()->expTable + 16), exp);
  EXPECT_EQ(std::vector<std::uint8_t>(b4.ctx()->logTable, b4.ctx()->logTable + 16), log);

  // Where x has too small an order, alpha is a larger element: under 0x1F, x^5 = 1, so x has order
  // 5 instead of 15 and 3 is taken. Under 0x12B x itself serves.
  for (auto [mask, alpha] : {std::pair{0x11Bu, 3}, std::pair{0x17Bu, 9}, std::pair{0x18Bu, 6}, std::pair{0x1BDu, 7},
                             std::pair{0x12Bu, 2}, std::pair{0x1Fu, 3}}) {
    const int m = mask > 0xFF ? 8 : 4;
    FieldBlock block(m);
    const auto coeffs = voks_test::binaryCoefficients(mask, m);
    ASSERT_EQ(voksGFInit_8u(m, coeffs.data(), block.ctx()), vokOk) << mask;
    EXPECT_EQ(block.ctx()->primitive, alpha) << mask;
  }
}

TEST(GFConstruction, DegreeOneGivesTheBuiltinTables) {
  // The two masks, x and x + 1, give the same tables and differ in the stored generator. primitive
  // reads 2 although the elements are just 0 and 1.
  for (std::uint32_t mask : {0x2u, 0x3u}) {
    FieldBlock block(1);
    const auto coeffs = voks_test::binaryCoefficients(mask, 1);
    ASSERT_EQ(voksGFInit_8u(1, coeffs.data(), block.ctx()), vokOk);
    const GFContext_8u& gf = *block.ctx();
    EXPECT_EQ(gf.generator, mask);
    EXPECT_EQ(gf.primitive, 2);
    EXPECT_EQ(gf.expTable[0], voks::BuiltinGF2.expTable[0]);
    EXPECT_EQ(gf.expTable[1], voks::BuiltinGF2.expTable[1]);
    EXPECT_EQ(gf.logTable[0], voks::BuiltinGF2.logTable[0]);
    EXPECT_EQ(gf.logTable[1], voks::BuiltinGF2.logTable[1]);
  }
  EXPECT_EQ(voks::BuiltinGF2.expTable[0], 1);
  EXPECT_EQ(voks::BuiltinGF2.expTable[1], 1);
  EXPECT_EQ(voks::BuiltinGF2.logTable[0], 255);
  EXPECT_EQ(voks::BuiltinGF2.logTable[1], 0);
}

TEST(GFConstruction, RefusedPolynomialsLeaveTheBlockUntouched) {
  // Coefficients run from the constant term up: notMonic lacks x^4, notBinary contains a 2, and
  // reducible is x^2 + 1 = (x + 1)^2. valid is 0x11D, so the cases that use it fail on the degree
  // alone.
  const std::uint8_t notMonic[5] = {1, 1, 0, 0, 0};
  const std::uint8_t notBinary[5] = {1, 2, 0, 0, 1};
  const std::uint8_t reducible[3] = {1, 0, 1};
  const std::uint8_t valid[9] = {1, 0, 1, 1, 1, 0, 0, 0, 1};
  struct Case {
    int m;
    const std::uint8_t* coeffs;
    VokResult expected;
  };
  for (const Case& c : {Case{4, notMonic, vokErrBadArg}, Case{4, notBinary, vokErrBadArg},
                        Case{2, reducible, vokErrBadArg}, Case{0, valid, vokErrOutOfRange},
                        Case{9, valid, vokErrOutOfRange}, Case{-1, valid, vokErrOutOfRange}}) {
    FieldBlock block(8);
    const auto before = block.bytes;
    EXPECT_EQ(voksGFInit_8u(c.m, c.coeffs, block.ctx()), c.expected) << c.m;
    EXPECT_EQ(block.bytes, before);
  }
  FieldBlock block(8);
  // Degree 99 is wrong too, so the status shows that null pointers are checked first.
  EXPECT_EQ(voksGFInit_8u(99, nullptr, block.ctx()), vokErrNullPtr);
  EXPECT_EQ(voksGFInit_8u(8, valid, nullptr), vokErrNullPtr);
}

// Field construction allocates only inside the two polynomial tests; every
// failure among their requests is passed on, with nothing leaked or written.
TEST(GFConstruction, AllocationFailuresArePassedOnAndLeaveNothingBehind) {
  const auto coeffs = voks_test::binaryCoefficients(0x11B, 8);
  voks_test::resetAllocationCounts();
  {
    FieldBlock block(8);
    ASSERT_EQ(voksGFInit_8u(8, coeffs.data(), block.ctx()), vokOk);
  }
  const auto requests = voks_test::allocationRequests();
  // The block's vector is created after the reset as well, yet is not among the seven.
  ASSERT_EQ(requests, 7);  // four for irreducibility, three for primitivity
  for (int n = 1; n <= requests; ++n) {
    FieldBlock block(8);
    const auto before = block.bytes;
    // Read while the block and its copy exist and compared while they still do, so their own
    // storage cannot shift the result.
    const auto live = voks_test::liveAllocations();
    {
      voks_test::FailingAllocation failing(n);
      EXPECT_EQ(voksGFInit_8u(8, coeffs.data(), block.ctx()), vokErrMemAlloc) << n;
    }
    EXPECT_EQ(block.bytes, before) << n;
    EXPECT_EQ(voks_test::liveAllocations(), live) << n;
  }
}

}  // namespace
