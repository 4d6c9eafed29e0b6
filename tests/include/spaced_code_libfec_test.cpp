// Codes whose roots are spaced by alpha^prim against libfec's char codec,
// which takes prim directly: the same codewords, the same corrections within
// the radius, and beyond it an answer of vokOk only for a codeword within
// the radius of the received word, the one libfec finds too.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "damaged_words.hpp"
#include "voks.hpp"

#ifdef VOKS_HAVE_LIBFEC
#include "support/libfec_code.hpp"
#endif

namespace {

using voks_test::Bytes;

// Exercises Reed-Solomon coders built from a field mask, first root, spacing and optional dual
// basis. Fixed cases cover which families can be constructed, what a refused call leaves in the
// caller's buffer, and what a coder answers after being moved from. The randomised comparison
// encodes a message, damages the codeword and gives separate copies to both decoding algorithms
// and to libfec, because decoding corrects in place. It needs VOKS_HAVE_LIBFEC and is skipped
// without it.
VokResult statusOfConstruction(const voks::SpacedCode& code) {
  try {
    voks::SpacedEncoder encoder(code);
    voks::SpacedDecoder decoder(code);
  } catch (const voks::Error& e) {
    return e.status().code();
  }
  return vokOk;
}

TEST(SpacedCode, RefusesSpacingsThatAreNotPrimitiveAndTheDualBasisOutsideItsField) {
  struct Case {
    voks::CodeFamily family;
    VokResult status;
  };
  // A spacing must be coprime to the order of the multiplicative group, 2^m - 1. Prim 0 fails too,
  // since gcd(0, 63) = 63. The last two rows differ only in the mask, so the dual basis depends on
  // the field itself and not just on the spacing.
  const Case cases[] = {
      {{.fieldMask = 0x13, .fcr = 1, .prim = 3}, vokErrBadArg},    // gcd(3, 15) = 3
      {{.fieldMask = 0x11D, .fcr = 0, .prim = 85}, vokErrBadArg},  // gcd(85, 255) = 85
      {{.fieldMask = 0x43, .fcr = 0, .prim = 0}, vokErrBadArg},
      {{.fieldMask = 0x11D, .fcr = 0, .prim = 11, .basis = voks::Basis::CcsdsDual}, vokErrBadArg},
      {{.fieldMask = 0x11D, .fcr = 0, .prim = 7}, vokOk},
      {{.fieldMask = 0x11D, .fcr = 0, .prim = 1, .basis = voks::Basis::CcsdsDual}, vokErrBadArg},
      {{.fieldMask = 0x187, .fcr = 0, .prim = 1, .basis = voks::Basis::CcsdsDual}, vokOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mask " << c.family.fieldMask << " prim " << c.family.prim);
    // n = 7 and k = 3 fit even the smallest field listed, where n may reach 15, so a refusal comes
    // from the family and not from the shape.
    EXPECT_EQ(statusOfConstruction({c.family, 7, 3}), c.status);
  }
}

TEST(SpacedCode, AFailedDecodeLeavesTheWordAndAnOutOfRangeByteIsRefused) {
  const voks::SpacedCode code{{.fieldMask = 0x13, .fcr = 1, .prim = 2}, 15, 11};
  const voks::SpacedEncoder encoder(code);
  voks::SpacedDecoder decoder(code);
  Bytes codeword(15);
  ASSERT_TRUE(encoder.encode(Bytes(11, 5), codeword).ok());
  Bytes received = codeword;
  // The radius is (15 - 11) / 2 = 2. XOR with 3 changes each symbol but keeps it below 16, so the
  // decoder must report a decoding failure and not a range error.
  for (int i : {0, 4, 9}) received[static_cast<std::size_t>(i)] ^= 3;  // 3 errors, radius 2
  Bytes word = received;
  EXPECT_EQ(decoder.decode(word).code(), vokErrDecodeFail);
  EXPECT_EQ(word, received);

  word[3] = 16;  // not an element of GF(16)
  const Bytes outOfRange = word;
  EXPECT_EQ(decoder.decode(word).code(), vokErrOutOfRange);
  EXPECT_EQ(word, outOfRange);
  // The 0xAA fill would reveal a partial write by the refused encode.
  Bytes message(11, 1), untouched(15, 0xAA);
  message[2] = 16;
  EXPECT_EQ(encoder.encode(message, untouched).code(), vokErrOutOfRange);
  EXPECT_EQ(untouched, Bytes(15, 0xAA));
}

TEST(SpacedCode, MovedFromCodersAnswerNullPtr) {
  const voks::SpacedCode code{{.fieldMask = 0x43, .fcr = 1, .prim = 5}, 20, 10};
  voks::SpacedEncoder encoder(code);
  voks::SpacedDecoder decoder(code);
  const voks::SpacedEncoder movedEncoder = std::move(encoder);
  const voks::SpacedDecoder movedDecoder = std::move(decoder);
  Bytes codeword(20);
  // The moved-from objects are used on purpose: they must return a status, while the new owners
  // keep the shape.
  EXPECT_EQ(encoder.encode(Bytes(10), codeword).code(), vokErrNullPtr);
  EXPECT_EQ(decoder.decode(codeword).code(), vokErrNullPtr);
  EXPECT_EQ(movedEncoder.n(), 20);
  EXPECT_EQ(movedDecoder.k(), 10);
}

#ifdef VOKS_HAVE_LIBFEC

// m must be the degree of the field mask, because the test derives the field size from it as 1 <<
// m.
struct Spacing {
  int m;
  voks::CodeFamily family;
};

constexpr Spacing kSpacings[] = {
    {4, {.fieldMask = 0x13, .fcr = 1, .prim = 2}},     {4, {.fieldMask = 0x19, .fcr = 0, .prim = 7}},
    {6, {.fieldMask = 0x43, .fcr = 1, .prim = 5}},     {6, {.fieldMask = 0x61, .fcr = 3, .prim = 11}},
    {8, {.fieldMask = 0x11D, .fcr = 0, .prim = 7}},    {8, {.fieldMask = 0x12D, .fcr = 120, .prim = 13}},
    {8, {.fieldMask = 0x187, .fcr = 112, .prim = 11}},
};

#endif

TEST(SpacedCode, SameCodewordsAndCorrectionsAsLibfec) {
#ifndef VOKS_HAVE_LIBFEC
  GTEST_SKIP() << "SKIPPED: Debian's libfec-dev is not installed, so the spaced codes are not compared with it";
#else
  // The fixed seed makes failures repeatable; adding or reordering a draw changes every later
  // case.
  std::mt19937 rng(20);
  int compared = 0, beyondDecoded = 0;
  for (const Spacing& spacing : kSpacings) {
    const int q = 1 << spacing.m;
    for (int shape = 0; shape < 4; ++shape) {
      // Shape 0 is the full length, 15 for m = 4; the other shapes draw shortened codes.
      const int n = shape == 0 ? q - 1 : 3 + voks_test::below(q - 3, rng);
      const int k = 1 + voks_test::below(n - 1, rng);
      const voks::SpacedCode code{spacing.family, n, k};
      SCOPED_TRACE(::testing::Message() << "mask " << spacing.family.fieldMask << " prim " << spacing.family.prim
                                        << " n " << n << " k " << k);
      voks_test::LibfecCode peer(spacing.m, code.family.fieldMask, n, k, code.family.fcr, code.family.prim);
      ASSERT_TRUE(peer.ok());
      const voks::SpacedEncoder encoder(code);
      voks::SpacedDecoder decoders[] = {voks::SpacedDecoder(code, voks::Algorithm::BerlekampMassey),
                                        voks::SpacedDecoder(code, voks::Algorithm::Euclid)};
      for (int w = 0; w < 60; ++w, ++compared) {
        const Bytes message = voks_test::randomBytes(static_cast<std::size_t>(k), q, rng);
        Bytes sent(static_cast<std::size_t>(n));
        ASSERT_TRUE(encoder.encode(message, sent).ok());
        ASSERT_EQ(sent, peer.encode(message));

        const bool within = w % 2 == 0;
        const voks_test::Received received = voks_test::damage(sent, n - k, within, q, rng);
        Bytes byPeer = received.word;
        // One libfec result serves both algorithms, so it is computed outside their loop.
        const int peerStatus = peer.decode(received.erasures, byPeer);
        for (voks::SpacedDecoder& decoder : decoders) {
          Bytes word = received.word;
          const voks::Status status = decoder.decode(word, received.erasures);
          if (within) {
            ASSERT_TRUE(status.ok()) << status.text();
            ASSERT_EQ(word, sent);
            ASSERT_EQ(byPeer, sent);
          } else if (status.ok()) {
            // The first k symbols are the message, so encoding them again reproduces the word
            // exactly when it is a codeword.
            Bytes reencoded(static_cast<std::size_t>(n));
            ASSERT_TRUE(encoder.encode(std::span(word).first(static_cast<std::size_t>(k)), reencoded).ok());
            ASSERT_EQ(word, reencoded);
            ASSERT_TRUE(voks_test::withinRadius(received.word, word, received.erasures, n - k));
            ASSERT_GE(peerStatus, 0);
            ASSERT_EQ(word, byPeer);
            // Counted per decoder, so one word can add 2 here but only 1 to compared.
            ++beyondDecoded;
          } else {
            // Beyond the radius a refusal is also valid, provided the received word is left
            // unchanged.
            ASSERT_EQ(status.code(), vokErrDecodeFail);
            ASSERT_EQ(word, received.word);
          }
        }
      }
    }
  }
  RecordProperty("words_compared", compared);
  RecordProperty("beyond_radius_decoded", beyondDecoded);
#endif
}

}  // namespace
