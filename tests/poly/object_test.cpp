/*
 * Walks a polynomial object through its life in caller-provided memory: size query,
 * initialisation, writing coefficients, changing the degree, direct access and copying. The block
 * these tests rely on is a 32-byte header followed by one byte per coefficient, lowest power
 * first, with maximal degree + 1 slots. The stored degree may exceed the true one, since setters
 * keep leading zeros and copying strips them. Refused calls are followed by checks that the output
 * or the object still holds its earlier content.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Field;
using voks_test::Poly;

// 32 header bytes plus maxDegree + 1 slots, so 254 gives 32 + 255 = 287. INT32_MAX - 33 is the
// largest degree whose size still fits the 32-bit result; one more would overflow and must be
// refused.
TEST(PolyObjectSize, IsTheMaximalDegreePlus33) {
  for (auto [maxDegree, size] : {std::pair{0, 33}, std::pair{254, 287}, std::pair{INT32_MAX - 33, INT32_MAX}}) {
    std::int32_t s = 0;
    EXPECT_EQ(voksPolyGFGetSize_8u(maxDegree, &s), vokOk) << maxDegree;
    EXPECT_EQ(s, size) << maxDegree;
  }
  for (std::int32_t bad : {-1, INT32_MIN, INT32_MAX - 32, INT32_MAX}) {
    std::int32_t s = 7;
    EXPECT_EQ(voksPolyGFGetSize_8u(bad, &s), vokErrBadArg) << bad;
    EXPECT_EQ(s, 7);
  }
}

TEST(PolyObjectInit, GivesTheZeroPolynomialAndLeavesTheOtherSlots) {
  const Field gf16(0x13);
  std::int32_t size = 0;
  ASSERT_EQ(voksPolyGFGetSize_8u(5, &size), vokOk);
  // The fill byte makes untouched slots recognisable: of the 38 bytes, initialisation may write
  // the header and slot 0, and the five from offset 33 must still read 0xC3.
  std::vector<std::uint8_t> block(static_cast<std::size_t>(size), 0xC3);
  auto* p = reinterpret_cast<PolyGF_8u*>(block.data());
  ASSERT_EQ(voksPolyGFInit_8u(gf16, 5, p), vokOk);
  std::uint8_t* coeffs = nullptr;
  std::int32_t degree = -1;
  const GFContext_8u* field = nullptr;
  ASSERT_EQ(voksPolyGFGetRef_8u(&coeffs, &degree, &field, p), vokOk);
  EXPECT_EQ(degree, 0);
  EXPECT_EQ(coeffs, block.data() + 32);
  EXPECT_EQ(coeffs[0], 0);
  EXPECT_EQ(field, gf16.get());
  EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 33, block.end()), std::vector<std::uint8_t>(5, 0xC3));

  // The capacity is the maximal degree plus one.
  const std::vector<std::uint8_t> six(7, 1);
  EXPECT_EQ(voksPolyGFSetCoeffs_8u(six.data(), 5, p), vokOk);
  // The array holds seven bytes, enough for degree 6, so the refusal can only come from the
  // capacity.
  EXPECT_EQ(voksPolyGFSetCoeffs_8u(six.data(), 6, p), vokErrBadArg);

  // Re-initialising resets to the zero polynomial.
  ASSERT_EQ(voksPolyGFInit_8u(gf16, 5, p), vokOk);
  ASSERT_EQ(voksPolyGFGetRef_8u(&coeffs, &degree, nullptr, p), vokOk);
  EXPECT_EQ(degree, 0);
  EXPECT_EQ(coeffs[0], 0);
}

TEST(PolyObjectSetCoeffs, StoresTheGivenDegreeUnnormalised) {
  const Field gf16(0x13);
  Poly p(gf16, 2);
  const std::vector<std::uint8_t> leadingZeros{1, 0, 0};
  ASSERT_EQ(voksPolyGFSetCoeffs_8u(leadingZeros.data(), 2, p), vokOk);
  EXPECT_EQ(p.degree(), 2);
  EXPECT_EQ(p.coeffs(), leadingZeros);

  const std::vector<std::uint8_t> full{3, 4, 5};
  // Fills all three slots with non-zero values, so that storing a constant next shows which slots
  // it touches.
  ASSERT_EQ(voksPolyGFSetCoeffs_8u(full.data(), 2, p), vokOk);
  const std::uint8_t constant = 9;
  ASSERT_EQ(voksPolyGFSetCoeffs_8u(&constant, 0, p), vokOk);
  EXPECT_EQ(p.coeffs(), std::vector<std::uint8_t>{9});
  std::uint8_t* slots = nullptr;
  ASSERT_EQ(voksPolyGFGetRef_8u(&slots, nullptr, nullptr, p), vokOk);
  EXPECT_EQ(slots[1], 4);  // the slots above the new degree keep their bytes
  EXPECT_EQ(slots[2], 5);

  const std::vector<std::uint8_t> notInField{1, 16};
  // GF(16) elements are 0 to 15, so 16 is the first value outside. The valid 1 before it must not
  // be stored either: the constant 9 has to survive.
  EXPECT_EQ(voksPolyGFSetCoeffs_8u(notInField.data(), 1, p), vokErrOutOfRange);
  EXPECT_EQ(voksPolyGFSetCoeffs_8u(full.data(), 3, p), vokErrBadArg);
  EXPECT_EQ(p.coeffs(), std::vector<std::uint8_t>{9});
}

TEST(PolyObjectSetDegree, RaisingZeroFillsAndLoweringTruncates) {
  const Field gf16(0x13);
  Poly p(gf16, 4, {1, 2});
  ASSERT_EQ(voksPolyGFSetDegree_8u(4, p), vokOk);
  EXPECT_EQ(p.coeffs(), (std::vector<std::uint8_t>{1, 2, 0, 0, 0}));

  const std::vector<std::uint8_t> five{1, 2, 3, 4, 5};
  ASSERT_EQ(voksPolyGFSetCoeffs_8u(five.data(), 4, p), vokOk);
  ASSERT_EQ(voksPolyGFSetDegree_8u(1, p), vokOk);
  EXPECT_EQ(p.coeffs(), (std::vector<std::uint8_t>{1, 2}));
  ASSERT_EQ(voksPolyGFSetDegree_8u(1, p), vokOk);
  EXPECT_EQ(p.coeffs(), (std::vector<std::uint8_t>{1, 2}));
  // Slots 2 to 4 held 3, 4 and 5 before the degree was lowered; raising it again must yield zeros,
  // not those old values.
  ASSERT_EQ(voksPolyGFSetDegree_8u(4, p), vokOk);
  EXPECT_EQ(p.coeffs(), (std::vector<std::uint8_t>{1, 2, 0, 0, 0}));

  EXPECT_EQ(voksPolyGFSetDegree_8u(5, p), vokErrBadArg);
  EXPECT_EQ(voksPolyGFSetDegree_8u(-1, p), vokErrBadArg);
  EXPECT_EQ(p.degree(), 4);
}

TEST(PolyObjectGetRef, HandsOutTheLiveStorage) {
  const Field gf16(0x13);
  Poly p(gf16, 3, {1, 2, 3});
  EXPECT_EQ(voksPolyGFGetRef_8u(nullptr, nullptr, nullptr, p), vokOk);
  std::uint8_t* coeffs = nullptr;
  ASSERT_EQ(voksPolyGFGetRef_8u(&coeffs, nullptr, nullptr, p), vokOk);
  coeffs[2] = 7;
  EXPECT_EQ(p.coeffs(), (std::vector<std::uint8_t>{1, 2, 7}));
  std::uint8_t one = 0;
  ASSERT_EQ(voksPolyGFValue_8u(p, 1, &one), vokOk);
  // At x = 1 every power is 1 and addition is XOR, so the value is 1 ^ 2 ^ 7 = 4, which includes
  // the 7 written through the pointer.
  EXPECT_EQ(one, 1 ^ 2 ^ 7);
}

TEST(PolyObjectCopy, CopiesTheSourceNormalisedWithItsField) {
  const Field gf16(0x13), gf256(0x11D);
  struct Case {
    std::vector<std::uint8_t> source;
    int destinationMaxDegree;
    VokResult status;
    std::vector<std::uint8_t> copied;
  };
  const std::vector<Case> cases = {
      {{5, 0, 0}, 0, vokOk, {5}},
      {{0, 0, 0}, 0, vokOk, {0}},
      {{1, 2, 3, 4, 0, 0}, 3, vokOk, {1, 2, 3, 4}},
      {{1, 2, 3, 4, 0, 0}, 2, vokErrLength, {}},
      {{1, 2, 3, 4}, 2, vokErrLength, {}},
  };
  for (const Case& c : cases) {
    const Poly src(gf16, 8, c.source);
    // The destination starts in a different field, so finding gf16 in it afterwards proves that
    // the field came with the copy.
    Poly dst(gf256, c.destinationMaxDegree);
    const auto before = dst.bytes();
    // What must fit is the normalised degree: {1, 2, 3, 4, 0, 0} is stored at degree 5 but needs
    // only 3.
    ASSERT_EQ(voksPolyGFCopy_8u(src, dst), c.status) << ::testing::PrintToString(c.source);
    if (c.status != vokOk) {
      EXPECT_EQ(dst.bytes(), before);
      continue;
    }
    EXPECT_EQ(dst.coeffs(), c.copied);
    EXPECT_EQ(dst.field(), gf16.get());
    // Slots above the copied degree keep their bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(dst.bytes().begin() + 32 + static_cast<long>(c.copied.size()),
                                        dst.bytes().end()),
              std::vector<std::uint8_t>(before.begin() + 32 + static_cast<long>(c.copied.size()), before.end()));
  }
}

// Source and destination are the same object here, so the coefficients must survive while the
// stored degree drops from 3 to 1.
TEST(PolyObjectCopy, OntoItselfOnlyNormalises) {
  const Field gf16(0x13);
  Poly p(gf16, 4, {6, 2, 0, 0});
  ASSERT_EQ(voksPolyGFCopy_8u(p, p), vokOk);
  EXPECT_EQ(p.coeffs(), (std::vector<std::uint8_t>{6, 2}));
  EXPECT_EQ(p.field(), gf16.get());
}

}  // namespace
