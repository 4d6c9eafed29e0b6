// The C++ layer of voks.hpp against the C interface it wraps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "rs/rs_code.hpp"
#include "support/fields.hpp"
#include "voks.hpp"

namespace {

using voks_test::Bytes;
using voks_test::Erasures;

constexpr voks::Algorithm kAlgorithms[] = {voks::Algorithm::BerlekampMassey, voks::Algorithm::Euclid};

// Runs the callable and turns a thrown voks::Error into its code, or vokOk if nothing is thrown.
// It also requires the exception's message to equal the status text; an exception of another type
// passes through to the test framework.
VokResult statusOfConstruction(auto construct) {
  try {
    construct();
  } catch (const voks::Error& e) {
    EXPECT_STREQ(e.what(), e.status().text());
    return e.status().code();
  }
  return vokOk;
}

TEST(CppField, IsTheFieldOfTheMask) {
  for (std::uint32_t mask : {0x7u, 0x13u, 0x43u, 0x11Du, 0x12Du}) {
    const voks::Field field(mask);
    const voks_test::Field reference(mask);
    ASSERT_EQ(field.m(), reference.m());
    // Exponents 0 to q - 1 are compared, so the wrap at q - 1 is covered and both classes must
    // have picked the same alpha, also for masks where x is not a generator.
    for (int e = 0; e < field.q(); ++e)
      ASSERT_EQ(field.alphaPower(static_cast<std::uint8_t>(e)), reference.exp(e)) << mask << " " << e;
  }
}

TEST(CppSetUp, ConstructorsThrowTheRefusingStatus) {
  const voks::Field gf16(0x13);
  // Each callable builds a temporary that is dropped at once, as the constructor's refusal is what
  // counts. In the sixteen-element field n may be at most 15 and k must stay below n, and a first
  // root has to be a nonzero element below 16. The mask 0x1FF has an allowed degree but factors,
  // which is why its status differs from that of degree 9.
  const struct {
    const char* what;
    std::function<void()> construct;
    VokResult status;
  } cases[] = {
      {"mask of degree 9", [] { voks::Field(0x211); }, vokErrOutOfRange},
      {"reducible mask", [] { voks::Field(0x1FF); }, vokErrBadArg},
      {"encoder n = q", [&] { voks::Encoder(gf16, 16, 8, 1); }, vokErrOutOfRange},
      {"encoder k = n", [&] { voks::Encoder(gf16, 15, 15, 1); }, vokErrOutOfRange},
      {"encoder root 0", [&] { voks::Encoder(gf16, 15, 11, 0); }, vokErrBadArg},
      {"decoder n above 255", [&] { voks::Decoder(gf16, 256, 11, 1); }, vokErrOutOfRange},
      {"decoder root q", [&] { voks::Decoder(gf16, 15, 11, 16, voks::Algorithm::Euclid); }, vokErrBadArg},
  };
  for (const auto& c : cases) EXPECT_EQ(statusOfConstruction(c.construct), c.status) << c.what;
  // Exponent 16 is the first one refused here: 15, which wraps to 1, is still accepted.
  EXPECT_EQ(statusOfConstruction([&] { (void)gf16.alphaPower(16); }), vokErrOutOfRange);
}

// Random codes over several fields and first roots, with the C interface's
// own encoder and decoder as the reference.
class CppCodec : public ::testing::Test {
 protected:
  // fcr is used as the exponent of alpha whose power becomes the first root handed to the
  // constructors.
  struct Shape {
    std::uint32_t mask;
    int n, k, fcr;
  };
  // The lengths 7, 15 and 255 are the full q - 1, while 40 and 30 are shortened codes. n - k gives
  // 4, 4, 19, 32 and 28 parity bytes, so an odd count and a code with far more parity than message
  // are both included.
  static constexpr Shape kShapes[] = {{0xB, 7, 3, 0}, {0x13, 15, 11, 1}, {0x43, 40, 21, 5}, {0x11D, 255, 223, 0},
                                      {0x12D, 30, 2, 1}};

  // The remainder by q keeps each byte inside the field; a larger byte would be no element.
  Bytes randomBytes(std::size_t count, int q) {
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng_() % static_cast<unsigned>(q));
    return bytes;
  }
  // Shuffling all n indices and keeping the first count gives distinct positions in random order.
  // count must not exceed n, or resizing would append zeros that repeat a position.
  std::vector<std::int32_t> randomPositions(int n, int count) {
    std::vector<std::int32_t> positions(static_cast<std::size_t>(n));
    std::iota(positions.begin(), positions.end(), 0);
    std::shuffle(positions.begin(), positions.end(), rng_);
    positions.resize(static_cast<std::size_t>(count));
    return positions;
  }

  // The seed is fixed and the test framework makes a new fixture for each test, so each test draws
  // the same sequence on every run.
  std::mt19937 rng_{7};
};

TEST_F(CppCodec, EncodesAsTheCInterface) {
  for (const Shape& s : kShapes) {
    const voks::Field field(s.mask);
    // The reference field is built separately from the same mask, so no context is shared between
    // the two encoders under comparison.
    const voks_test::Field reference(s.mask);
    const std::uint8_t root = field.alphaPower(static_cast<std::uint8_t>(s.fcr));
    voks::Encoder encoder(field, s.n, s.k, root);
    voks_test::Code code(reference, s.n, s.k, root);
    ASSERT_EQ(encoder.n(), s.n);
    ASSERT_EQ(encoder.k(), s.k);
    for (int word = 0; word < 10; ++word) {
      const Bytes message = randomBytes(static_cast<std::size_t>(s.k), field.q());
      Bytes codeword(static_cast<std::size_t>(s.n));
      ASSERT_EQ(encoder.encode(message, codeword), voks::Status(vokOk));
      ASSERT_EQ(codeword, code.encode(message)) << s.mask;
    }
  }
}

// Damage within the code's capability: the correction restores the codeword
// and reports exactly the damaged bytes, through both algorithms; plain
// decode gives the same bytes.
TEST_F(CppCodec, CorrectReportsExactlyTheRepairedBytes) {
  for (const Shape& s : kShapes) {
    const voks::Field field(s.mask);
    const std::uint8_t root = field.alphaPower(static_cast<std::uint8_t>(s.fcr));
    voks::Encoder encoder(field, s.n, s.k, root);
    for (voks::Algorithm algorithm : kAlgorithms) {
      voks::Decoder decoder(field, s.n, s.k, root, algorithm);
      for (int word = 0; word < 20; ++word) {
        const Bytes message = randomBytes(static_cast<std::size_t>(s.k), field.q());
        Bytes sent(static_cast<std::size_t>(s.n));
        ASSERT_TRUE(encoder.encode(message, sent));
        const int p = s.n - s.k;
        // Erasures plus twice the errors must not exceed the p parity bytes. With p = 4 and one
        // erasure, errorCount is drawn from 0 to (4 - 1) / 2 = 1, which uses at most three of the
        // four.
        const int erasureCount = static_cast<int>(rng_() % static_cast<unsigned>(p + 1));
        const int errorCount = static_cast<int>(rng_() % static_cast<unsigned>((p - erasureCount) / 2 + 1));
        std::vector<std::int32_t> damaged = randomPositions(s.n, errorCount + erasureCount);
        Bytes received = sent;
        // The added value lies in 1 to q - 1, so each chosen byte really changes and still is a
        // field element.
        for (std::int32_t at : damaged)
          received[static_cast<std::size_t>(at)] ^= static_cast<std::uint8_t>(1 + rng_() % static_cast<unsigned>(field.q() - 1));
        // The first errorCount positions stay hidden from the decoder and the rest are passed as
        // erasures. This split has to come before the sort, which mixes the two groups.
        const Erasures erasures(damaged.begin() + errorCount, damaged.end());
        // The reported positions are compared in ascending order. Since erased bytes were damaged
        // as well, errors and erasures both belong in the report.
        std::ranges::sort(damaged);

        Bytes corrected = received;
        const voks::Correction result = decoder.correct(corrected, erasures);
        ASSERT_TRUE(result.status.ok()) << result.status.text();
        ASSERT_EQ(corrected, sent);
        ASSERT_TRUE(std::ranges::equal(result.changed, damaged));
        // Correction worked in place, so plain decoding needs its own copy of the damaged word.
        Bytes decoded = received;
        ASSERT_EQ(decoder.decode(decoded, erasures), voks::Status(vokOk));
        ASSERT_EQ(decoded, sent);
      }
    }
  }
}

TEST_F(CppCodec, AFailedCorrectionChangesNothingAndReportsNoByte) {
  const voks::Field field(0x13);
  voks::Encoder encoder(field, 15, 11, 2);
  Bytes sent(15);
  const Bytes message{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  ASSERT_TRUE(encoder.encode(message, sent));
  Bytes received = sent;
  // The message starts with 1 and has 6 at position 5, and the last parity byte is 6 as well, so
  // writing zero changes all three positions.
  received[0] = received[5] = received[14] = 0;  // three errors, two correctable
  for (voks::Algorithm algorithm : kAlgorithms) {
    voks::Decoder decoder(field, 15, 11, 2, algorithm);
    Bytes word = received;
    const voks::Correction result = decoder.correct(word);
    EXPECT_EQ(result.status, voks::Status(vokErrDecodeFail));
    EXPECT_TRUE(result.changed.empty());
    EXPECT_EQ(word, received);
  }
}

TEST_F(CppCodec, WrongLengthsAndOverlongErasureListsAreRefusedWritingNothing) {
  const voks::Field field(0x13);
  voks::Encoder encoder(field, 15, 11, 2);
  voks::Decoder decoder(field, 15, 11, 2);
  const Bytes message(11, 1), shortMessage(10, 1);
  // 0xEE is no element of this field, so encoded output could not contain it and any write would
  // be noticed.
  Bytes codeword(15, 0xEE), longWord(16, 0xEE);
  EXPECT_EQ(encoder.encode(shortMessage, codeword), voks::Status(vokErrLength));
  EXPECT_EQ(encoder.encode(message, longWord), voks::Status(vokErrLength));
  EXPECT_EQ(codeword, Bytes(15, 0xEE));
  EXPECT_EQ(longWord, Bytes(16, 0xEE));
  EXPECT_EQ(decoder.decode(longWord), voks::Status(vokErrLength));
  EXPECT_EQ(decoder.correct(longWord).status, voks::Status(vokErrLength));
  EXPECT_EQ(longWord, Bytes(16, 0xEE));
  // Sixteen positions are more than the word has bytes, and five are more than the four parity
  // bytes can make good. Both lists repeat position 0, and both are refused with the same status.
  const Erasures tooMany(16, 0), beyondParity(5, 0);
  EXPECT_EQ(decoder.decode(codeword, tooMany), voks::Status(vokErrBadArg));
  EXPECT_EQ(decoder.correct(codeword, beyondParity).status, voks::Status(vokErrBadArg));
  EXPECT_EQ(codeword, Bytes(15, 0xEE));
}

TEST_F(CppCodec, MovingKeepsContextsInPlaceAndEmptiesTheSource) {
  voks::Field field(0x13);
  voks::Encoder encoder(field, 15, 11, 2);
  voks::Decoder decoder(field, 15, 11, 2);
  const voks::Field movedField = std::move(field);  // the encoder's context still points to a live field
  voks::Encoder movedEncoder = std::move(encoder);
  voks::Decoder movedDecoder = std::move(decoder);

  const Bytes message{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  Bytes codeword(15);
  ASSERT_TRUE(movedEncoder.encode(message, codeword));
  // The message stands unchanged at the front and the four parity bytes follow it.
  EXPECT_EQ(codeword, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 10, 14, 6}));
  Bytes word = codeword;
  // 4 becomes 13, still a field element, so this is a single ordinary error at position 3.
  word[3] ^= 9;
  const voks::Correction result = movedDecoder.correct(word);
  EXPECT_TRUE(result.status.ok());
  EXPECT_EQ(word, codeword);
  ASSERT_EQ(result.changed.size(), 1u);
  EXPECT_EQ(result.changed[0], 3);

  // Moved-from objects hold no context, and calls on them return the null-pointer status instead
  // of throwing.
  EXPECT_EQ(encoder.encode(message, codeword), voks::Status(vokErrNullPtr));  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(decoder.decode(word), voks::Status(vokErrNullPtr));               // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(decoder.correct(word).status, voks::Status(vokErrNullPtr));       // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(field.context(), nullptr);                                        // NOLINT(bugprone-use-after-move)
  // Checked at compile time: these classes can be moved, as above, but not copied.
  static_assert(!std::is_copy_constructible_v<voks::Field> && !std::is_copy_constructible_v<voks::Encoder> &&
                !std::is_copy_constructible_v<voks::Decoder>);
}

}  // namespace
