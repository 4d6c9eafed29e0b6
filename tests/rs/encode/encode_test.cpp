// Systematic encoding: known codewords, the layout, overlaps and checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "rs/rs_code.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Bytes;
using voks_test::Code;
using voks_test::Field;

struct CodewordCase {
  std::uint32_t mask;
  int n, k;
  // The root itself as a field element, not its exponent.
  std::uint8_t firstRoot;
  Bytes message, codeword;
};

// The one-byte message can be checked by hand: with one parity symbol and first root 1 the
// generator is x + 1, so the parity byte repeats the message byte 64. The zero message must give
// the zero word, because the code is linear.
TEST(Encode, GivesTheKnownCodewords) {
  for (const CodewordCase& c :
       {CodewordCase{0x11D, 7, 3, 1, {1, 2, 3}, {1, 2, 3, 139, 243, 142, 246}},
        CodewordCase{
            0x13, 15, 11, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 10, 14, 6}},
        CodewordCase{0x11D, 2, 1, 1, {64}, {64, 64}}, CodewordCase{0x13, 15, 11, 2, Bytes(11, 0), Bytes(15, 0)}}) {
    const Field gf(c.mask);
    Code code(gf, c.n, c.k, c.firstRoot);
    EXPECT_EQ(code.encode(c.message), c.codeword);
  }
}

// The message comes first, unchanged, and the word vanishes at every root,
// for fields with primitive and non-primitive generators, shortened codes and
// both extreme parity counts.
TEST(Encode, CodewordsStartWithTheMessageAndVanishAtEveryRoot) {
  struct Case {
    std::uint32_t mask;
    int n, k;
    std::uint8_t firstRoot;
  };
  std::mt19937 rng(7);
  // {0x1F, 15, 1} has 14 parity symbols for one message byte and {0x25, 20, 19} a single one for
  // 19. The lengths 20 and 100 are shorter than their fields allow.
  for (const Case& c : {Case{0xB, 7, 3, 5}, Case{0x1F, 15, 1, 3}, Case{0x25, 20, 19, 1}, Case{0x11B, 255, 223, 3},
                        Case{0x11D, 100, 37, 200}}) {
    const Field gf(c.mask);
    Code code(gf, c.n, c.k, c.firstRoot);
    for (int word = 0; word < 20; ++word) {
      Bytes message(static_cast<std::size_t>(c.k));
      // Reducing by q keeps each byte a field element; a byte of q or more would be refused as out
      // of range.
      for (auto& b : message) b = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(gf.q()));
      const Bytes codeword = code.encode(message);
      ASSERT_TRUE(std::equal(message.begin(), message.end(), codeword.begin()));
      ASSERT_TRUE(code.isCodeword(codeword)) << "mask " << c.mask << " n " << c.n << " k " << c.k;
    }
  }
}

// One array serving as message and codeword, and either of them serving as
// the work buffer, gives the same codeword as separate arrays.
TEST(Encode, OverlapsGiveTheSameCodeword) {
  const Field gf(0x11D);
  // 11 parity symbols, so the work buffer below takes 2 * 40 - 29 = 51 bytes and is large enough
  // to hold either the message or the codeword.
  Code code(gf, 40, 29, 1);
  const Bytes message{9,   0, 1, 2, 3,  4,  5,  6,  7,  8,  250, 251, 252, 253, 254,
                      255, 0, 0, 0, 17, 18, 19, 20, 21, 22, 23,  24,  25,  26};
  // The reference for the four calls below, which differ just in which arrays coincide.
  const Bytes expected = code.encode(message);
  std::int32_t size = 0;
  ASSERT_EQ(voksRSEncodeGetBufferSize_8u(code.encoder(), &size), vokOk);
  const auto n = static_cast<std::size_t>(code.n());

  Bytes shared = message;
  // Growing to n keeps the 29 message bytes in front and makes room for the 11 parity bytes behind
  // them.
  shared.resize(n);
  Bytes buffer(static_cast<std::size_t>(size));
  ASSERT_EQ(voksRSEncode_8u(shared.data(), shared.data(), code.encoder(), buffer.data()), vokOk);
  EXPECT_EQ(shared, expected) << "message and codeword one array";

  Bytes messageInBuffer = message;
  // The array must have the full buffer size, not just the message's k bytes, since the encoder
  // also works in it.
  messageInBuffer.resize(static_cast<std::size_t>(size));
  Bytes codeword(n);
  ASSERT_EQ(voksRSEncode_8u(messageInBuffer.data(), codeword.data(), code.encoder(), messageInBuffer.data()), vokOk);
  EXPECT_EQ(codeword, expected) << "message as the buffer";

  // The nonzero fill stands for stale buffer contents: the codeword must not depend on the buffer
  // starting at zero.
  Bytes codewordInBuffer(static_cast<std::size_t>(size), 0x77);
  ASSERT_EQ(voksRSEncode_8u(message.data(), codewordInBuffer.data(), code.encoder(), codewordInBuffer.data()), vokOk);
  // Compares the first n bytes alone. The 11 bytes behind them are work space, and nothing is
  // promised about their contents.
  EXPECT_EQ(Bytes(codewordInBuffer.begin(), codewordInBuffer.begin() + code.n()), expected) << "codeword as the buffer";

  // The hardest overlap: the message is read from the array that also takes the codeword and the
  // intermediate values.
  Bytes all = message;
  all.resize(static_cast<std::size_t>(size));
  ASSERT_EQ(voksRSEncode_8u(all.data(), all.data(), code.encoder(), all.data()), vokOk);
  EXPECT_EQ(Bytes(all.begin(), all.begin() + code.n()), expected) << "message, codeword and buffer one array";
}

TEST(EncodeBufferSize, IsTwoNMinusK) {
  const Field gf(0x11D);
  Code code(gf, 255, 223, 1);
  std::int32_t size = 0;
  EXPECT_EQ(voksRSEncodeGetBufferSize_8u(code.encoder(), &size), vokOk);
  // 2 * 255 - 223 = 287, that is n bytes plus one for each of the 32 parity symbols.
  EXPECT_EQ(size, 287);
  EXPECT_EQ(voksRSEncodeGetBufferSize_8u(code.encoder(), nullptr), vokErrNullPtr);
  EXPECT_EQ(voksRSEncodeGetBufferSize_8u(nullptr, &size), vokErrNullPtr);
  // A valid context of the wrong kind: the pointer is not null, so the identifier has to give it
  // away.
  EXPECT_EQ(voksRSEncodeGetBufferSize_8u(reinterpret_cast<const RSEncodeContext_8u*>(code.decoder()), &size),
            vokErrContextMismatch);
}

// Every refused call leaves codeword and buffer untouched; a null pointer
// wins over a wrong identifier, and a wrong identifier over a bad message.
TEST(Encode, RefusedCallsWriteNothing) {
  const Field gf(0x13);
  Code code(gf, 15, 11, 2);
  Bytes message{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  Bytes badMessage = message;
  // 16 is the smallest value outside GF(16), and it sits in the last message byte. An encoder that
  // checked bytes while already writing would have changed the codeword before reaching it.
  badMessage[10] = 16;
  auto* enc = code.encoder();
  auto* dec = reinterpret_cast<const RSEncodeContext_8u*>(code.decoder());
  // Different fills for the two arrays, sized exactly n = 15 and 2n - k = 19, so a stray write
  // shows and can be told apart.
  Bytes codeword(15, 0xEE);
  Bytes buffer(19, 0xDD);
  struct Case {
    const char* what;
    const std::uint8_t* msg;
    std::uint8_t* out;
    const RSEncodeContext_8u* rs;
    std::uint8_t* work;
    VokResult status;
  };
  // Several cases break two rules at once, and the expected status shows which check comes first:
  // a null buffer with a decoder context reports the null pointer, and a decoder context with a
  // bad message reports the context.
  for (const Case& c :
       {Case{"null message", nullptr, codeword.data(), enc, buffer.data(), vokErrNullPtr},
        Case{"null codeword", message.data(), nullptr, enc, buffer.data(), vokErrNullPtr},
        Case{"null context", message.data(), codeword.data(), nullptr, buffer.data(), vokErrNullPtr},
        Case{"null buffer, wrong context", badMessage.data(), codeword.data(), dec, nullptr, vokErrNullPtr},
        Case{"decoder as encoder, bad message", badMessage.data(), codeword.data(), dec, buffer.data(),
             vokErrContextMismatch},
        Case{"message byte q", badMessage.data(), codeword.data(), enc, buffer.data(), vokErrOutOfRange}}) {
    EXPECT_EQ(voksRSEncode_8u(c.msg, c.out, c.rs, c.work), c.status) << c.what;
    // Both arrays are shared by all cases and not refilled, so they must still hold their fill
    // after each refusal.
    EXPECT_EQ(codeword, Bytes(15, 0xEE)) << c.what;
    EXPECT_EQ(buffer, Bytes(19, 0xDD)) << c.what;
  }
}

}  // namespace
