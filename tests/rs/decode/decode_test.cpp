// The decoders through the public interface: known words, the erasure-list
// rule, the order of the checks, calls that must write nothing, and the
// codeword passed as the work buffer.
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

// GF(16) from x^4 + x + 1, first root 2, n = 15, k = 11.
class DecodeSmallCode : public ::testing::Test {
 protected:
  DecodeSmallCode() : gf_(0x13), code_(gf_, 15, 11, 2) {}
  Bytes withZeros(const std::vector<int>& positions) const {
    Bytes word = sent_;
    for (const int i : positions) word[static_cast<std::size_t>(i)] = 0;
    return word;
  }
  Field gf_;
  Code code_;
  const Bytes sent_{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 10, 14, 6};
};

enum class After { Sent, Received, Given };

struct KnownWord {
  const char* what;
  std::vector<int> zeroed;
  Erasures erasures;
  VokResult status;
  After after;
  Bytes given = {};
};

TEST_F(DecodeSmallCode, DecodesKnownWords) {
  ASSERT_EQ(code_.encode(Bytes(sent_.begin(), sent_.begin() + 11)), sent_);
  for (const KnownWord& c : {KnownWord{"the codeword itself", {}, {}, vokOk, After::Sent},
                             KnownWord{"a clean word with erasures listed", {}, {2, 9}, vokOk, After::Sent},
                             KnownWord{"errors at bytes 0 and 14", {0, 14}, {}, vokOk, After::Sent},
                             KnownWord{"three errors", {0, 5, 14}, {}, vokErrDecodeFail, After::Received},
                             KnownWord{"four erasures", {1, 3, 12, 13}, {1, 3, 12, 13}, vokOk, After::Sent},
                             KnownWord{"two erasures and an error", {1, 3, 7}, {1, 3}, vokOk, After::Sent},
                             KnownWord{"two erasures and two errors",
                                       {1, 3, 7, 9},
                                       {1, 3},
                                       vokOk,
                                       After::Given,
                                       {1, 6, 3, 7, 5, 6, 7, 0, 15, 0, 11, 11, 10, 14, 6}},
                             KnownWord{"an error and an erasure at a correct byte", {0}, {4}, vokOk, After::Sent},
                             KnownWord{"an erasure listed twice", {4}, {4, 4}, vokErrDecodeFail, After::Received}}) {
    for (const Decoder decoder : kBothDecoders) {
      SCOPED_TRACE(::testing::Message() << c.what << ", " << voks_test::decoderName(decoder));
      const Bytes received = withZeros(c.zeroed);
      Bytes word = received;
      EXPECT_EQ(code_.decode(decoder, c.erasures, word), c.status);
      EXPECT_EQ(word, c.after == After::Sent ? sent_ : c.after == After::Received ? received : c.given);
    }
  }
}

// A null list or a zero count means no erasures, whatever the other is.
TEST_F(DecodeSmallCode, ReadsNoErasuresFromANullListOrAZeroCount) {
  const std::int32_t garbage[] = {-7, 99, 15};
  struct Case {
    const std::int32_t* list;
    std::int32_t count;
  };
  for (const Decoder decoder : kBothDecoders) {
    for (const Case& c : {Case{nullptr, 99}, Case{nullptr, -1}, Case{garbage, 0}}) {
      Bytes word = withZeros({0, 14});
      Bytes& buffer = code_.buffer(decoder);
      const VokResult status = decoder == Decoder::Euclid
                                   ? voksRSDecodeEE_8u(c.list, c.count, word.data(), code_.decoder(), buffer.data())
                                   : voksRSDecodeBM_8u(c.list, c.count, word.data(), code_.decoder(), buffer.data());
      EXPECT_EQ(status, vokOk) << voks_test::decoderName(decoder) << " count " << c.count;
      EXPECT_EQ(word, sent_);
    }
  }
}

// The checks run in order (pointers, identifier, erasure list, codeword
// bytes), and a refused call writes neither the codeword nor the buffer.
TEST_F(DecodeSmallCode, RefusesBadCallsInOrderAndWritesNothing) {
  const std::int32_t fiveEntries[] = {0, 1, 2, 3, 4};
  const std::int32_t entry15[] = {2, 15};
  const std::int32_t entryMinus1[] = {-1};
  const std::int32_t valid[] = {2};
  Bytes outOfField = withZeros({0, 14});
  outOfField[6] = 16;
  const Bytes good = withZeros({0, 14});
  const auto* encoder = reinterpret_cast<const RSDecodeContext_8u*>(code_.encoder());
  struct Case {
    const char* what;
    const std::int32_t* list;
    std::int32_t count;
    bool nullWord;
    const Bytes& word;
    const RSDecodeContext_8u* rs;
    bool nullBuffer;
    VokResult status;
  };
  const RSDecodeContext_8u* rs = code_.decoder();
  for (const Decoder decoder : kBothDecoders) {
    for (const Case& c :
         {Case{"null codeword", valid, 1, true, good, rs, false, vokErrNullPtr},
          Case{"null context", valid, 1, false, good, nullptr, false, vokErrNullPtr},
          Case{"null buffer, bad list", fiveEntries, 5, false, good, rs, true, vokErrNullPtr},
          Case{"encoder as decoder, bad list", fiveEntries, 5, false, good, encoder, false, vokErrContextMismatch},
          Case{"count above p", fiveEntries, 5, false, good, rs, false, vokErrBadArg},
          Case{"negative count", fiveEntries, -1, false, good, rs, false, vokErrBadArg},
          Case{"entry n", entry15, 2, false, good, rs, false, vokErrBadArg},
          Case{"entry -1, byte out of field", entryMinus1, 1, false, outOfField, rs, false, vokErrBadArg},
          Case{"byte q", valid, 1, false, outOfField, rs, false, vokErrOutOfRange}}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", " << voks_test::decoderName(decoder));
      Bytes word = c.word;
      Bytes& buffer = code_.buffer(decoder);
      const Bytes bufferBefore(buffer.size(), 0xDD);
      buffer = bufferBefore;
      std::uint8_t* wordPtr = c.nullWord ? nullptr : word.data();
      std::uint8_t* work = c.nullBuffer ? nullptr : buffer.data();
      const VokResult status = decoder == Decoder::Euclid ? voksRSDecodeEE_8u(c.list, c.count, wordPtr, c.rs, work)
                                                          : voksRSDecodeBM_8u(c.list, c.count, wordPtr, c.rs, work);
      EXPECT_EQ(status, c.status);
      EXPECT_EQ(word, c.word);
      EXPECT_EQ(buffer, bufferBefore);
    }
  }
}

// A byte at or above q is refused before the word is staged, also when the
// word is the work buffer itself.
TEST_F(DecodeSmallCode, RefusesAForeignByteInPlaceBeforeTouchingTheWord) {
  Bytes word = withZeros({0, 14});
  word[9] = 200;
  for (const Decoder decoder : kBothDecoders) {
    Bytes inPlace = word;
    EXPECT_EQ(code_.decodeInPlace(decoder, {}, inPlace), vokErrOutOfRange) << voks_test::decoderName(decoder);
    EXPECT_EQ(inPlace, word);
  }
}

// n - k = 1: one erasure is corrected, and one error is detected, not
// "corrected": the code's radius holds no error at all.
TEST(DecodeOneParitySymbol, CorrectsAnErasureAndDetectsAnError) {
  const Field gf(0x13);
  Code code(gf, 15, 14, 2);
  const Bytes sent = code.encode({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  for (const Decoder decoder : kBothDecoders) {
    SCOPED_TRACE(voks_test::decoderName(decoder));
    Bytes erased = sent;
    erased[5] = 0;
    EXPECT_EQ(code.decode(decoder, {5}, erased), vokOk);
    EXPECT_EQ(erased, sent);
    Bytes wrong = sent;
    wrong[9] ^= 7;
    const Bytes received = wrong;
    EXPECT_EQ(code.decode(decoder, {}, wrong), vokErrDecodeFail);
    EXPECT_EQ(wrong, received);
  }
}

// A shortened (10, 6) code is the (15, 11) code with five leading zeros. A
// word that is two errors away from a (15, 11) codeword whose sixth-from-top
// byte is not zero -- one error at exponent 12, outside the shortened code --
// gives a locator with a root there: no correction inside the code can make
// it a codeword, so the call fails and leaves the word alone.
TEST(DecodeShortenedCode, FailsWhenALocatorRootLiesOutsideTheCode) {
  const Field gf(0x13);
  Code full(gf, 15, 11, 2);
  Code shortened(gf, 10, 6, 2);
  const Bytes nearby = full.encode({0, 0, 9, 0, 0, 1, 2, 3, 4, 5, 6});
  Bytes received = nearby;
  received[2] = 0;    // exponent 12
  received[11] ^= 5;  // exponent 3
  Bytes check = received;
  ASSERT_EQ(full.decode(Decoder::BerlekampMassey, {}, check), vokOk);
  ASSERT_EQ(check, nearby);

  const Bytes tail(received.begin() + 5, received.end());
  for (const Decoder decoder : kBothDecoders) {
    Bytes word = tail;
    EXPECT_EQ(shortened.decode(decoder, {}, word), vokErrDecodeFail) << voks_test::decoderName(decoder);
    EXPECT_EQ(word, tail);
  }
}

// The codeword passed as the work buffer gives the status and bytes of a
// separate codeword: for a clean word starting with 0, a correctable word and
// a word that fails, over a full-length and a shortened code.
TEST(DecodeInPlace, GivesTheSameStatusAndBytesAsASeparateCodeword) {
  const Field gf(0x11D);
  for (const int n : {255, 40}) {
    Code code(gf, n, n - 10, 1);
    Bytes message(static_cast<std::size_t>(n - 10));
    for (std::size_t i = 1; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(37 * i);
    const Bytes sent = code.encode(message);
    Bytes correctable = sent;
    for (const int i : {0, 3, 20, 33}) correctable[static_cast<std::size_t>(i)] ^= 0x5A;
    Bytes failing = correctable;
    for (const int i : {1, 7}) failing[static_cast<std::size_t>(i)] ^= 0x11;
    struct Case {
      const char* what;
      const Bytes& word;
      Erasures erasures;
      VokResult status;
    };
    for (const Case& c : {Case{"clean", sent, {}, vokOk}, Case{"correctable", correctable, {0, 3}, vokOk},
                          Case{"failing", failing, {}, vokErrDecodeFail}}) {
      for (const Decoder decoder : kBothDecoders) {
        SCOPED_TRACE(::testing::Message() << "n " << n << ", " << c.what << ", " << voks_test::decoderName(decoder));
        Bytes separate = c.word;
        Bytes inPlace = c.word;
        EXPECT_EQ(code.decode(decoder, c.erasures, separate), c.status);
        EXPECT_EQ(code.decodeInPlace(decoder, c.erasures, inPlace), c.status);
        EXPECT_EQ(inPlace, separate);
        EXPECT_EQ(separate, c.status == vokOk ? sent : c.word);
      }
    }
  }
}

}  // namespace
