// The C++ layer of voks.hpp against the C interface it wraps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "rs/rs_code.hpp"
#include "support/fields.hpp"
#include "voks.hpp"

namespace {

using voks_test::Bytes;
using voks_test::Erasures;

// Tests that loop over these demand the same outcome from both algorithms.
constexpr voks::Algorithm kAlgorithms[] = {voks::Algorithm::BerlekampMassey, voks::Algorithm::Euclid};
// An (8, 3) code over GF(256) has 5 parity bytes, so it corrects up to 2 errors, as 2 * 2 <= 5.
// The message and parity below form one known codeword that several tests compare with.
constexpr voks::Code kDataMatrix{.fieldMask = 0x12D, .n = 8, .k = 3, .fcr = 1};
const Bytes kDataMatrixMessage{142, 164, 186};
const Bytes kDataMatrixParity{114, 25, 5, 88, 102};

// Runs construct and reduces the outcome to a status: the code carried by a thrown voks::Error, or
// vokOk when nothing is thrown. Exceptions of other types pass through and fail the calling test.
// On the way it checks that what() gives the same text as the status.
VokResult statusOfConstruction(auto construct) {
  try {
    construct();
  } catch (const voks::Error& e) {
    EXPECT_STREQ(e.what(), e.status().text());
    return e.status().code();
  }
  return vokOk;
}

// Encodes message and returns what follows its first k bytes, the parity. The message must be k
// bytes long, or encode refuses it. EXPECT is used because gtest's ASSERT macros return without a
// value and so cannot stand in a function that returns one.
Bytes parityOf(const voks::Encoder& encoder, const Bytes& message) {
  Bytes codeword(static_cast<std::size_t>(encoder.n()));
  EXPECT_EQ(encoder.encode(message, codeword), voks::Status(vokOk));
  return Bytes(codeword.begin() + encoder.k(), codeword.end());
}

TEST(CppField, AlphaPowerCountsEveryExponentModuloTheOrderOfAlpha) {
  // Mask 0x3 is the edge case: its degree is 1, so q = 2, the order is 1 and every exponent
  // reduces to 0.
  for (std::uint32_t mask : {0x3u, 0x13u, 0x43u, 0x11Du, 0x12Du}) {
    const voks::Field field(mask);
    const voks_test::Field reference(mask);
    ASSERT_EQ(field.m(), reference.m());
    ASSERT_EQ(field.mask(), mask);
    const int order = field.q() - 1;
    for (int e : {0, 1, order - 1, order, order + 1, 255, 256, 1000, -1, -order, -order - 1, INT_MAX, INT_MIN}) {
      // The % of C++ keeps the sign of the dividend, so the order is added and the sum reduced
      // again. With order 15, exponent -16 gives -1, then 14.
      const int reduced = static_cast<int>(((static_cast<long long>(e) % order) + order) % order);
      EXPECT_EQ(field.alphaPower(e), reference.exp(reduced)) << "mask " << mask << " exponent " << e;
    }
  }
  const voks::Field gf256(0x11D);
  EXPECT_EQ(gf256.alphaPower(256), 2);  // alpha^1, not the byte 256 narrowed to 0
}

TEST(CppSetUp, ConstructorsThrowTheRefusingStatus) {
  const voks::Field gf16(0x13);
  // Each row names a construction that must throw and the status it must carry. Sizes out of
  // bounds answer vokErrOutOfRange: over GF(16) n is at most 15, and k = n would leave no parity.
  // Unusable values answer vokErrBadArg: 0x1FF has an accepted degree, 8, but is reducible, and
  // roots 0 and 16 are not nonzero elements of GF(16).
  const struct {
    const char* what;
    std::function<void()> construct;
    VokResult status;
  } cases[] = {
      {"mask of degree 9", [] { voks::Field(0x211); }, vokErrOutOfRange},
      {"reducible mask", [] { voks::Field(0x1FF); }, vokErrBadArg},
      {"code with a reducible mask", [] { voks::Encoder({.fieldMask = 0x1FF, .n = 8, .k = 3, .fcr = 1}); },
       vokErrBadArg},
      {"encoder n = q", [] { voks::Encoder({.fieldMask = 0x13, .n = 16, .k = 8, .fcr = 0}); }, vokErrOutOfRange},
      {"encoder k = n", [&] { voks::Encoder(gf16, 15, 15, voks::FirstRoot(1)); }, vokErrOutOfRange},
      {"encoder root 0", [&] { voks::Encoder(gf16, 15, 11, voks::FirstRoot(0)); }, vokErrBadArg},
      {"decoder n above 255", [] { voks::Decoder({.fieldMask = 0x11D, .n = 256, .k = 11, .fcr = 0}); },
       vokErrOutOfRange},
      {"decoder root q", [&] { voks::Decoder(gf16, 15, 11, voks::FirstRoot(16), voks::Algorithm::Euclid); },
       vokErrBadArg},
  };
  for (const auto& c : cases) EXPECT_EQ(statusOfConstruction(c.construct), c.status) << c.what;
}

// The code of a standard, from the standard's own parameters, gives its
// published parity; the element form gives it only with the element alpha^fcr.
TEST(CppCode, DataMatrixFromItsOwnParameters) {
  EXPECT_EQ(parityOf(voks::Encoder(kDataMatrix), kDataMatrixMessage), kDataMatrixParity);
  const voks::Field field(kDataMatrix.fieldMask);
  // voks::Code takes the exponent fcr, whereas FirstRoot takes the field element itself. For fcr =
  // 1 that element is alpha^1 = 2; FirstRoot(1) means alpha^0, which is a different code and so
  // gives different parity.
  EXPECT_EQ(parityOf(voks::Encoder(field, 8, 3, voks::FirstRoot(field.alphaPower(1))), kDataMatrixMessage),
            kDataMatrixParity);
  EXPECT_NE(parityOf(voks::Encoder(field, 8, 3, voks::FirstRoot(1)), kDataMatrixMessage), kDataMatrixParity);
}

// Encoders and decoders keep their field's tables alive: built on a
// temporary field, or returned from where their field was a local, they still
// compute the code (under AddressSanitizer, the sanitize preset, a freed
// table would stop the test).
struct CodecOnALocalField {
  voks::Encoder encoder;
  voks::Decoder decoder;
};

// The local field is destroyed on return while both coders live on. The braces build the members
// in place from temporaries, so no copy is needed, which these types would not allow.
CodecOnALocalField codecOnALocalField() {
  const voks::Field field(kDataMatrix.fieldMask);
  const voks::FirstRoot root(field.alphaPower(kDataMatrix.fcr));
  return {voks::Encoder(field, 8, 3, root), voks::Decoder(field, 8, 3, root)};
}

TEST(CppLifetime, EncodersAndDecodersOutliveTheFieldObjectTheyWereBuiltOn) {
  // The temporary field is gone at the end of this declaration, before the encoder is first used.
  const voks::Encoder onTemporary(voks::Field(0x12D), 8, 3, voks::FirstRoot(2));
  EXPECT_EQ(parityOf(onTemporary, kDataMatrixMessage), kDataMatrixParity);

  CodecOnALocalField returned = codecOnALocalField();
  EXPECT_EQ(parityOf(returned.encoder, kDataMatrixMessage), kDataMatrixParity);
  Bytes word{142, 164, 186, 114, 25, 5, 88, 102};
  // One error is within the 2 this code corrects, so decoding must restore the word using the
  // tables of a field that no longer exists.
  word[1] ^= 0x40;
  ASSERT_TRUE(returned.decoder.decode(word).ok());
  EXPECT_EQ(word, (Bytes{142, 164, 186, 114, 25, 5, 88, 102}));
}

// Random codes over several fields and first roots, with the C interface's
// own encoder and decoder as the reference.
class CppCodec : public ::testing::Test {
 protected:
  // Fields from GF(8) to GF(256), first-root exponents 0, 1 and 5, and parity from 4 to 32 bytes.
  // Lengths 7, 15 and 255 are the full q - 1 of their fields; 40 and 30 are shortened codes.
  static constexpr voks::Code kCodes[] = {{0xB, 7, 3, 0},
                                          {0x13, 15, 11, 1},
                                          {0x43, 40, 21, 5},
                                          {0x11D, 255, 223, 0},
                                          {0x12D, 30, 2, 1}};

  // Each byte is drawn below q because symbols must be field elements: over GF(16) a byte of 16 or
  // more is not one.
  Bytes randomBytes(std::size_t count, int q) {
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng_() % static_cast<unsigned>(q));
    return bytes;
  }
  // Returns distinct positions by shuffling 0 to n - 1 and keeping the first count. count must not
  // exceed n, or resize would append zeros and repeat position 0. The result is unsorted.
  std::vector<std::int32_t> randomPositions(int n, int count) {
    std::vector<std::int32_t> positions(static_cast<std::size_t>(n));
    std::iota(positions.begin(), positions.end(), 0);
    std::shuffle(positions.begin(), positions.end(), rng_);
    positions.resize(static_cast<std::size_t>(count));
    return positions;
  }
  // Gives 0 to bound - 1. bound must be positive, since 0 would divide by zero.
  unsigned below(int bound) { return static_cast<unsigned>(rng_() % static_cast<unsigned>(bound)); }

  // The seed is fixed and gtest makes a new fixture for each test, so a test draws the same
  // numbers whichever tests ran before it.
  std::mt19937 rng_{7};
};

TEST_F(CppCodec, EncodesAsTheCInterface) {
  for (const voks::Code& c : kCodes) {
    const voks::Encoder encoder(c);
    const voks_test::Field reference(c.fieldMask);
    // The reference takes the first root as an element, so the exponent fcr is converted with its
    // own exp.
    voks_test::Code code(reference, c.n, c.k, reference.exp(c.fcr));
    ASSERT_EQ(encoder.n(), c.n);
    ASSERT_EQ(encoder.k(), c.k);
    for (int word = 0; word < 10; ++word) {
      const Bytes message = randomBytes(static_cast<std::size_t>(c.k), reference.q());
      Bytes codeword(static_cast<std::size_t>(c.n));
      ASSERT_EQ(encoder.encode(message, codeword), voks::Status(vokOk));
      ASSERT_EQ(codeword, code.encode(message)) << c.fieldMask;
    }
  }
}

// Damage within the code's capability, through both algorithms: errors, and
// erasures of which some bytes were never damaged. The correction restores
// the codeword and reports every error and every erasure, the erasures once
// each even when listed twice; plain decode gives the same bytes.
TEST_F(CppCodec, CorrectReportsEveryErrorAndEveryErasure) {
  for (const voks::Code& c : kCodes) {
    const int q = voks::Field(c.fieldMask).q();
    const voks::Encoder encoder(c);
    for (voks::Algorithm algorithm : kAlgorithms) {
      voks::Decoder decoder(c, algorithm);
      ASSERT_EQ(decoder.n(), c.n);
      ASSERT_EQ(decoder.k(), c.k);
      for (int word = 0; word < 20; ++word) {
        Bytes sent(static_cast<std::size_t>(c.n));
        ASSERT_TRUE(encoder.encode(randomBytes(static_cast<std::size_t>(c.k), q), sent).ok());
        const int p = c.n - c.k;
        // These two draws keep 2 errors + erasures <= p. With p = 4 and 1 erasure, at most (4 - 1)
        // / 2 = 1 error is drawn; with 4 erasures, none.
        const int erasureCount = static_cast<int>(below(p + 1));
        const int errorCount = static_cast<int>(below((p - erasureCount) / 2 + 1));
        // The first errorCount positions are the errors and the rest the erasures. One draw of
        // distinct positions serves both, so no error falls on an erasure and the counts stay
        // exact.
        const std::vector<std::int32_t> damaged = randomPositions(c.n, errorCount + erasureCount);
        const Erasures erasures(damaged.begin() + errorCount, damaged.end());
        Bytes received = sent;
        // The XOR value lies in 1 to q - 1, so a damaged byte really changes and, q being a power
        // of two, stays a field element. A value of 0 would leave an intended error undone, and
        // the expected positions would be wrong.
        for (std::size_t i = 0; i < damaged.size(); ++i)
          if (i < static_cast<std::size_t>(errorCount) || below(2) == 0)  // half of the erasures keep their byte
            received[static_cast<std::size_t>(damaged[i])] ^= static_cast<std::uint8_t>(1 + below(q - 1));
        // Reports are expected in ascending order. positions covers errors and erasures together,
        // including erasures whose byte was never damaged.
        std::vector<std::int32_t> expectedPositions = damaged, expectedErasures = erasures;
        std::ranges::sort(expectedPositions);
        std::ranges::sort(expectedErasures);

        Bytes corrected = received;
        const voks::Correction result = decoder.correct(corrected, erasures);
        ASSERT_TRUE(result.status.ok()) << result.status.text();
        ASSERT_EQ(corrected, sent);
        ASSERT_TRUE(std::ranges::equal(result.positions, expectedPositions));
        ASSERT_TRUE(std::ranges::equal(result.erasures, expectedErasures));
        ASSERT_EQ(result.errorCount(), static_cast<std::size_t>(errorCount));
        // Correction works in place, so decode needs its own copy of the damaged word.
        Bytes decoded = received;
        ASSERT_EQ(decoder.decode(decoded, erasures), voks::Status(vokOk));
        ASSERT_EQ(decoded, sent);
      }
    }
  }
}

TEST_F(CppCodec, AnErasureListedTwiceIsReportedOnce) {
  voks::Decoder decoder({.fieldMask = 0x13, .n = 15, .k = 11, .fcr = 1});
  const voks::Encoder encoder({.fieldMask = 0x13, .n = 15, .k = 11, .fcr = 1});
  Bytes word(15);
  ASSERT_TRUE(encoder.encode(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, word).ok());
  // The word is undamaged, so both reports can come only from this list: it is expected back
  // sorted, with 9 merged into one entry and no error counted. Its three entries stay within the 4
  // parity bytes.
  const Erasures twice{9, 3, 9};
  const voks::Correction result = decoder.correct(word, twice);
  ASSERT_TRUE(result.status.ok());
  EXPECT_TRUE(std::ranges::equal(result.positions, Erasures{3, 9}));
  EXPECT_TRUE(std::ranges::equal(result.erasures, Erasures{3, 9}));
  EXPECT_EQ(result.errorCount(), 0u);
}

TEST_F(CppCodec, AFailedCorrectionChangesNothingAndReportsNothing) {
  const voks::Code code{.fieldMask = 0x13, .n = 15, .k = 11, .fcr = 1};
  const voks::Encoder encoder(code);
  Bytes sent(15);
  ASSERT_TRUE(encoder.encode(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, sent).ok());
  Bytes received = sent;
  // Zeroing damages these bytes only because they hold 1, 6 and 6. Past the radius a decoder may
  // also settle on another codeword, so a different message or other positions could turn the
  // expected failure into vokOk.
  received[0] = received[5] = received[14] = 0;  // three errors, two correctable
  for (voks::Algorithm algorithm : kAlgorithms) {
    voks::Decoder decoder(code, algorithm);
    Bytes word = received;
    // The extra erasure takes the damage further out: 2 * 3 + 1 = 7 against a parity of 4.
    const voks::Correction result = decoder.correct(word, Erasures{7});
    EXPECT_EQ(result.status, voks::Status(vokErrDecodeFail));
    EXPECT_TRUE(result.positions.empty());
    EXPECT_TRUE(result.erasures.empty());
    EXPECT_EQ(word, received);
  }
}

// Any contiguous range of bytes is a word, a codeword or a message.
TEST_F(CppCodec, TakesEveryContiguousRangeOfBytes) {
  const voks::Encoder encoder(kDataMatrix);
  voks::Decoder decoder(kDataMatrix);
  // Where char is signed these three values are negative, yet they must be encoded as the bytes
  // 142, 164 and 186.
  const std::string message{char(142), char(164), char(186)};
  std::array<std::byte, 8> codeword{};
  ASSERT_TRUE(encoder.encode(message, codeword).ok());
  EXPECT_EQ(std::to_integer<int>(codeword[3]), 114);
  std::vector<std::byte> word(codeword.begin(), codeword.end());
  word[6] ^= std::byte{0x11};
  // The span is a temporary but views word, so the correction lands in word.
  ASSERT_TRUE(decoder.decode(std::span<std::byte>(word)).ok());
  EXPECT_TRUE(std::ranges::equal(word, codeword));
}

// A range of the wrong length, too short or too long, source or destination,
// is refused with the layer's own text and nothing is written.
TEST_F(CppCodec, WrongLengthsAreRefusedWritingNothing) {
  const voks::Encoder encoder(kDataMatrix);
  voks::Decoder decoder(kDataMatrix);
  // The code wants 3 and 8 bytes; each row gets one length right and misses the other by one, so a
  // refusal can be put down to a single range.
  const struct {
    const char* what;
    std::size_t messageLength, codewordLength;
  } encodings[] = {{"message short", 2, 8}, {"message long", 4, 8}, {"codeword short", 3, 7}, {"codeword long", 3, 9}};
  for (const auto& c : encodings) {
    // The filler 0xEE makes a stray write visible, including one that stores zeros.
    Bytes codeword(c.codewordLength, 0xEE);
    const voks::Status status = encoder.encode(Bytes(c.messageLength, 1), codeword);
    EXPECT_EQ(status, voks::Status(vokErrLength)) << c.what;
    EXPECT_EQ(codeword, Bytes(c.codewordLength, 0xEE)) << c.what;
    EXPECT_STREQ(status.text(), "vokErrLength: a word or codeword is not n bytes long, or a message not k");
  }
  for (std::size_t length : {7u, 9u}) {
    Bytes word(length, 0xEE);
    EXPECT_EQ(decoder.decode(word), voks::Status(vokErrLength)) << length;
    EXPECT_EQ(decoder.correct(word).status, voks::Status(vokErrLength)) << length;
    EXPECT_EQ(word, Bytes(length, 0xEE));
  }
}

TEST_F(CppCodec, ErasureListsLongerThanTheParityAreRefusedWritingNothing) {
  voks::Decoder decoder(kDataMatrix);
  Bytes word(8, 0xEE);
  EXPECT_EQ(decoder.decode(word, Erasures{0, 1, 2, 3, 4, 5}), voks::Status(vokErrBadArg));
  // This list names a single position 300 times, so the limit of 5 applies to the entries listed,
  // not to the distinct positions among them.
  EXPECT_EQ(decoder.correct(word, Erasures(300, 0)).status, voks::Status(vokErrBadArg));
  EXPECT_EQ(word, Bytes(8, 0xEE));
}

// A workspace serves decoders whose n and work buffer are no larger than
// those of the decoder it was made for; the others refuse it.
TEST_F(CppCodec, AWorkspaceTooSmallForTheDecoderIsRefused) {
  const voks::Code large{.fieldMask = 0x11D, .n = 255, .k = 223, .fcr = 0};
  const voks::Code small{.fieldMask = 0x11D, .n = 26, .k = 16, .fcr = 0};
  const voks::Decoder largeBM(large), largeEuclid(large, voks::Algorithm::Euclid), smallBM(small);
  voks::Workspace forLargeBM(largeBM), forLargeEuclid(largeEuclid), forSmall(smallBM);
  // Both words are all zeros, which is a codeword of any linear code, so a workspace that fits
  // must give vokOk.
  Bytes longWord(255), shortWord(26);
  EXPECT_EQ(largeBM.decode(longWord, {}, forSmall), voks::Status(vokErrBadArg));
  // Both decoders have n = 255, so this refusal rests on the work buffer alone: Euclid's needs
  // more room than Berlekamp-Massey's, and the next line shows that the reverse pairing works.
  EXPECT_EQ(largeEuclid.correct(longWord, {}, forLargeBM).status, voks::Status(vokErrBadArg));
  EXPECT_EQ(largeBM.decode(longWord, {}, forLargeEuclid), voks::Status(vokOk));
  EXPECT_EQ(smallBM.decode(shortWord, {}, forLargeBM), voks::Status(vokOk));
}

TEST_F(CppCodec, MovingKeepsContextsInPlaceAndEmptiesTheSource) {
  voks::Field field(0x13);
  const voks::FirstRoot root(field.alphaPower(1));
  voks::Encoder encoder(field, 15, 11, root);
  voks::Decoder decoder(field, 15, 11, root);
  voks::Workspace workspace(decoder);
  // The coders and the workspace were set up before anything moves, so what they refer to must
  // stay valid when each owner changes its address.
  const voks::Field movedField = std::move(field);
  const voks::Encoder movedEncoder = std::move(encoder);
  voks::Decoder movedDecoder = std::move(decoder);
  const voks::Workspace movedWorkspace = std::move(workspace);

  const Bytes message{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  Bytes codeword(15);
  ASSERT_TRUE(movedEncoder.encode(message, codeword).ok());
  // Compared with fixed bytes, the message and then parity 11, 10, 14, 6, so the moved encoder is
  // not judged by its own output.
  EXPECT_EQ(codeword, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 10, 14, 6}));
  Bytes word = codeword;
  word[3] ^= 9;
  const voks::Correction result = movedDecoder.correct(word);
  EXPECT_TRUE(result.status.ok());
  EXPECT_EQ(word, codeword);
  EXPECT_TRUE(std::ranges::equal(result.positions, Erasures{3}));

  // NOLINTBEGIN(bugprone-use-after-move)
  EXPECT_EQ(std::make_tuple(field.mask(), field.m(), field.q(), field.context()),
            std::make_tuple(0u, 0, 0, static_cast<const GFContext_8u*>(nullptr)));
  EXPECT_EQ(std::make_pair(encoder.n(), encoder.k()), std::make_pair(0, 0));
  EXPECT_EQ(std::make_pair(decoder.n(), decoder.k()), std::make_pair(0, 0));
  // The emptied coders report n = k = 0, yet the answer to these ranges is vokErrNullPtr and not
  // vokErrLength: emptiness takes precedence over a length mismatch.
  EXPECT_EQ(encoder.encode(message, codeword), voks::Status(vokErrNullPtr));
  EXPECT_EQ(decoder.decode(word), voks::Status(vokErrNullPtr));
  EXPECT_EQ(decoder.correct(word).status, voks::Status(vokErrNullPtr));
  // Here the decoder is intact and only the workspace is empty, which is refused with the same
  // status as one that is too small.
  EXPECT_EQ(movedDecoder.decode(word, {}, workspace), voks::Status(vokErrBadArg));
  // alphaPower returns an element and has no status to give back, so an emptied field reports by
  // throwing, and the helper catches it.
  EXPECT_EQ(statusOfConstruction([&] { (void)field.alphaPower(1); }), vokErrNullPtr);
  // NOLINTEND(bugprone-use-after-move)
  static_assert(std::is_copy_constructible_v<voks::Field>);  // copies share the tables
  // These three can only be moved, so code that shares one must pass it by reference or pointer.
  static_assert(!std::is_copy_constructible_v<voks::Encoder> && !std::is_copy_constructible_v<voks::Decoder> &&
                !std::is_copy_constructible_v<voks::Workspace>);
}

}  // namespace
