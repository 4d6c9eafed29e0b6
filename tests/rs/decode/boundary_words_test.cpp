// Words chosen to sit on a boundary of the decoder's steps, decoded through
// the public interface at the CPU level that the build runs: a product that
// moves a coefficient into a new group, evaluation lanes past the last root,
// and a locator root just past a shortened code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rs/rs_code.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Bytes;
using voks_test::Code;
using voks_test::Decoder;
using voks_test::Erasures;
using voks_test::Field;
using voks_test::kBothDecoders;

// The all-zero codeword of a code with p = 80, received with 0x01 in byte 0
// (listed as erased) and 0xF0 in byte 1. Over 0x11D with first root 1,
// S_80 = alpha^(79 (n-1)) + 0xF0 alpha^(79 (n-2)) vanishes because 0xF0 is
// alpha^79, so the syndrome polynomial has degree 79, 15 mod 16, and the
// erasure's factor lifts it into a new group of coefficients: Euclid's
// modified syndromes need that top coefficient.
TEST(BoundaryWords, EuclidRestoresOddErasureCountAtDegree15Mod16) {
  const Field gf(0x11D);
  for (const int n : {255, 96}) {
    Code code(gf, n, n - 80, 1);
    Bytes received(static_cast<std::size_t>(n), 0);
    received[0] = 0x01;
    received[1] = 0xF0;
    for (const Decoder decoder : kBothDecoders) {
      SCOPED_TRACE(::testing::Message() << "n " << n << ", " << voks_test::decoderName(decoder));
      Bytes word = received;
      EXPECT_EQ(code.decode(decoder, {0}, word), vokOk);
      EXPECT_EQ(word, Bytes(static_cast<std::size_t>(n), 0));
    }
  }
}

// Errors whose locators X sum to zero give a locator without its x term,
// so its derivative is zero at the point 0, which fills the evaluation
// lanes past the last root: only the lanes of roots may refuse a division.
// Over 0x11D, 1 + 2 + 4 + 7 = 0 and 1 + 2 + 3 + 4 + 8 + 12 = 0 (7 =
// alpha^198, 3 = alpha^25, 12 = alpha^27).
TEST(BoundaryWords, CorrectsErrorsWhoseLocatorHasNoLinearTerm) {
  const Field gf(0x11D);
  Code code(gf, 255, 223, 1);
  Bytes message(223);
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(11 * i + 3);
  const Bytes sent = code.encode(message);
  for (const std::vector<int>& exponents : {std::vector<int>{0, 1, 2, 198}, std::vector<int>{0, 1, 25, 2, 3, 27}}) {
    Bytes received = sent;
    for (const int e : exponents) received[static_cast<std::size_t>(254 - e)] ^= static_cast<std::uint8_t>(e + 1);
    for (const Decoder decoder : kBothDecoders) {
      SCOPED_TRACE(::testing::Message() << exponents.size() << " errors, " << voks_test::decoderName(decoder));
      Bytes word = received;
      EXPECT_EQ(code.decode(decoder, {}, word), vokOk);
      EXPECT_EQ(word, sent);
    }
  }
}

// A shortened code is the full-length code with leading zeros. A full
// codeword whose only non-zero byte before the shortened code's sits at
// exponent n, received as its last n bytes, has lost that byte: with
// nu - 1 more errors it is nu <= p / 2 errors from that codeword, and so
// within the radius of no codeword of the shortened code. Its locator has a
// root at exponent n, just past the code, and the call must fail. The same
// errors with the one at exponent n moved to exponent n - 1, the shortened
// code's first byte, are corrected. Locators of degree 1 to 4 have their
// roots by formulas, each with its own range check.
TEST(BoundaryWords, FailsWhenALocatorRootLiesJustPastAShortenedCode) {
  struct Case {
    std::uint32_t mask;
    int n, p;
    std::uint8_t firstRoot;
  };
  for (const Case& c : {Case{0x13, 10, 4, 2}, Case{0x11D, 14, 8, 1}}) {
    const Field gf(c.mask);
    const int full = gf.q() - 1;
    Code fullCode(gf, full, full - c.p, c.firstRoot);
    Code shortened(gf, c.n, c.n - c.p, c.firstRoot);
    Bytes message(static_cast<std::size_t>(full - c.p), 0);
    for (int i = full - 1 - c.n; i < full - c.p; ++i)
      message[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + i % full);
    const Bytes codeword = fullCode.encode(message);
    const Bytes tail(codeword.end() - c.n, codeword.end());
    const Bytes sent = shortened.encode(Bytes(tail.begin(), tail.end() - c.p));
    for (int nu = 1; 2 * nu <= c.p; ++nu) {
      Bytes outside = tail, inside = sent;
      inside[0] ^= 1;
      for (int e = 1; e < nu; ++e) {
        outside[static_cast<std::size_t>(3 * e)] ^= static_cast<std::uint8_t>(e + 2);
        inside[static_cast<std::size_t>(3 * e)] ^= static_cast<std::uint8_t>(e + 2);
      }
      for (const Decoder decoder : kBothDecoders) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask << ", " << nu << " errors, "
                                          << voks_test::decoderName(decoder));
        Bytes word = outside;
        EXPECT_EQ(shortened.decode(decoder, {}, word), vokErrDecodeFail);
        EXPECT_EQ(word, outside);
        word = inside;
        EXPECT_EQ(shortened.decode(decoder, {}, word), vokOk);
        EXPECT_EQ(word, sent);
      }
    }
  }
}

}  // namespace
