// The static inline helpers of voks.h: the field mask and the status names.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "support/binary_poly.hpp"
#include "voks.h"

namespace {

TEST(FieldMask, GivesTheDegreeAndTheCoefficientsLowestPowerFirst) {
  // The masks include reducible ones such as 0x100, which is x^8, and 0x1FF. They are accepted
  // because the helper just unpacks bits; irreducibility is judged later by voksGFInit_8u.
  for (std::uint32_t mask : {0x2u, 0x3u, 0x7u, 0xBu, 0x13u, 0x43u, 0x89u, 0x11Du, 0x12Du, 0x100u, 0x1FFu}) {
    SCOPED_TRACE(mask);
    std::array<std::uint8_t, 9> coeffs;
    // The filler is neither 0 nor 1, so entries above degree m can be seen to stay unwritten. For
    // 0x7 three entries are set and six keep 0xEE.
    coeffs.fill(0xEE);
    std::int32_t m = -1;
    ASSERT_EQ(voksGFCoeffsFromMask_8u(mask, &m, coeffs.data()), vokOk);
    ASSERT_EQ(m, voks_test::binaryDegree(mask));
    const auto expected = voks_test::binaryCoefficients(mask, m);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), coeffs.begin()));
    for (std::size_t i = static_cast<std::size_t>(m) + 1; i < coeffs.size(); ++i) EXPECT_EQ(coeffs[i], 0xEE);
  }
}

TEST(FieldMask, TheResultBuildsTheField) {
  std::uint8_t coeffs[9];
  std::int32_t m = 0, size = 0;
  ASSERT_EQ(voksGFCoeffsFromMask_8u(0x12D, &m, coeffs), vokOk);
  ASSERT_EQ(voksGFGetSize_8u(m, &size), vokOk);
  // The string serves as a plain byte buffer of the reported size, and the context is built inside
  // it.
  std::string block(static_cast<std::size_t>(size), '\0');
  auto* gf = reinterpret_cast<GFContext_8u*>(block.data());
  ASSERT_EQ(voksGFInit_8u(m, coeffs, gf), vokOk);
  std::uint8_t product = 0;
  // 0x80 is x^7, so multiplying by x forces one reduction by the mask.
  ASSERT_EQ(voksGFMul_8u(0x80, 2, &product, gf), vokOk);
  EXPECT_EQ(product, 0x2D);  // x^8 = x^5 + x^3 + x^2 + 1
}

TEST(FieldMask, RefusesDegreesOutsideOneToEightAndNullPointers) {
  std::array<std::uint8_t, 9> coeffs;
  coeffs.fill(0xEE);
  std::int32_t m = -1;
  // 0 and 1 have no degree of at least 1, and 0x200 has degree 9. 0x211D carries 0x11D in its low
  // bits, so accepting it would mean that higher bits had been dropped silently.
  for (std::uint32_t mask : {0x0u, 0x1u, 0x200u, 0x211Du, 0xFFFFFFFFu}) {
    SCOPED_TRACE(mask);
    EXPECT_EQ(voksGFCoeffsFromMask_8u(mask, &m, coeffs.data()), vokErrOutOfRange);
  }
  EXPECT_EQ(voksGFCoeffsFromMask_8u(0x11D, nullptr, coeffs.data()), vokErrNullPtr);
  EXPECT_EQ(voksGFCoeffsFromMask_8u(0x11D, &m, nullptr), vokErrNullPtr);
  // One check after both groups of refusals: neither the range failures nor the null ones wrote
  // the degree or a coefficient.
  EXPECT_EQ(m, -1);
  for (std::uint8_t c : coeffs) EXPECT_EQ(c, 0xEE);
}

TEST(StatusText, NamesEachStatusThenSaysWhatItMeans) {
  const struct {
    VokResult status;
    const char* name;
  } statuses[] = {{vokOk, "vokOk"},
                  {vokErrMemAlloc, "vokErrMemAlloc"},
                  {vokErrBadArg, "vokErrBadArg"},
                  {vokErrDecodeFail, "vokErrDecodeFail"},
                  {vokErrOutOfRange, "vokErrOutOfRange"},
                  {vokErrNullPtr, "vokErrNullPtr"},
                  {vokErrDivByZero, "vokErrDivByZero"},
                  {vokErrLength, "vokErrLength"},
                  {vokErrContextMismatch, "vokErrContextMismatch"},
                  {vokErrShift, "vokErrShift"}};
  for (const auto& s : statuses) {
    const std::string text = voksStatusText(s.status);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind(std::string(s.name) + ": ", 0), 0u) << text;
    // The two extra characters are the colon and the space, so some explanation must follow them.
    EXPECT_GT(text.size(), std::string(s.name).size() + 2) << text;
  }
  // Positive numbers and unassigned negative ones share one fallback text, so the caller gets a
  // printable string for them too.
  for (VokResult unknown : {1, -1, -9, -33, INT32_MIN}) EXPECT_STREQ(voksStatusText(unknown), "unknown status");
}

}  // namespace
