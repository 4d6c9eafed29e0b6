// Words chosen to reach the edges of the decoder's kernels, decoded through
// the public interface at the CPU level that the build runs: a product that
// moves a coefficient into a new group, evaluation lanes past the last root,
// and the last syndromes of a short group of roots.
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
TEST(KernelEdgeWords, EuclidRestoresOddErasureCountAtDegree15Mod16) {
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
TEST(KernelEdgeWords, CorrectsErrorsWhoseLocatorHasNoLinearTerm) {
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

}  // namespace
