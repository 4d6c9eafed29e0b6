// The erasure list of a decoding call: the bounds of its entries, and a
// byte listed more than once, which makes the locator's root there double.
// Such a list is found while the list is read, wherever the repeat stands,
// and refused before the key equation is solved; through the public
// interface the call fails and leaves the word alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "rs/decode/rs_corrections.hpp"
#include "rs/decode/rs_erasure_list.hpp"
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

struct ListCase {
  Erasures entries;
  bool repeated;
};

// Byte 4 repeated first, last and in the middle, beside byte 7.
const ListCase kBytes4And7[] = {{{4, 4, 7}, true}, {{7, 4, 4}, true}, {{4, 7, 4}, true}, {{4, 7}, false}};
// Entries in every word of the set of listed exponents.
const ListCase kSpread[] = {{{0, 64, 128, 192, 254}, false}, {{254, 3, 190, 254}, true}};

TEST(ErasureList, FindsAByteListedTwiceWhereverTheRepeatStands) {
  std::vector<ListCase> lists(std::begin(kBytes4And7), std::end(kBytes4And7));
  lists.insert(lists.end(), std::begin(kSpread), std::end(kSpread));
  for (const ListCase& c : lists) {
    voks::ErasureList erasures;
    ASSERT_TRUE(voks::rsReadErasureList(c.entries.data(), static_cast<std::int32_t>(c.entries.size()), 255, 32,
                                        erasures));
    EXPECT_EQ(erasures.repeated, c.repeated) << ::testing::PrintToString(c.entries);
    ASSERT_EQ(erasures.count, static_cast<std::int32_t>(c.entries.size()));
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      const auto exponent = static_cast<std::uint8_t>(254 - c.entries[i]);
      EXPECT_EQ(erasures.exponents[i], exponent);
      EXPECT_TRUE(erasures.lists(exponent));
    }
  }
}

// No step is given: a repeated erasure is refused before any of them runs.
TEST(ErasureList, ARepeatedErasureIsRefusedBeforeTheKeyEquation) {
  const Erasures entries{4, 7, 4};
  voks::ErasureList erasures;
  ASSERT_TRUE(voks::rsReadErasureList(entries.data(), 3, 255, 32, erasures));
  for (const voks::KeySolver solver : {voks::KeySolver::BerlekampMassey, voks::KeySolver::Euclid}) {
    voks::WorkAreas areas{};
    const RSDecodeContext_8u rs{};
    std::int32_t count = 0;
    EXPECT_FALSE(voks::rsFindCorrections(solver, areas, erasures, rs, voks::CorrectionSteps{}, count));
  }
}

// Bytes 4 and 7 erased, over a field below GF(256) and a catalogued one.
TEST(ErasureList, DecodersRefuseARepeatedErasureAndCorrectDistinctOnes) {
  for (const std::uint32_t mask : {0x13u, 0x11Du}) {
    const Field gf(mask);
    const int n = gf.q() - 1;
    Code code(gf, n, n - 4, 1);
    Bytes message(static_cast<std::size_t>(n - 4));
    for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>((3 * i + 1) % 16);
    const Bytes sent = code.encode(message);
    Bytes received = sent;
    received[4] ^= 9;
    received[7] ^= 6;
    for (const ListCase& c : kBytes4And7) {
      for (const Decoder decoder : kBothDecoders) {
        SCOPED_TRACE(::testing::Message() << "mask " << mask << ", list " << ::testing::PrintToString(c.entries)
                                          << ", " << voks_test::decoderName(decoder));
        Bytes word = received;
        EXPECT_EQ(code.decode(decoder, c.entries, word), c.repeated ? vokErrDecodeFail : vokOk);
        EXPECT_EQ(word, c.repeated ? received : sent);
      }
    }
  }
}

// Entry n - 1, the last byte, is an erasure; entry n is refused before
// anything is written, on full and shortened codes of both kinds of field.
TEST(ErasureList, TakesEntriesUpToNMinus1AndRefusesN) {
  struct Case {
    std::uint32_t mask;
    int n;
  };
  for (const Case& c : {Case{0x13, 15}, Case{0x13, 10}, Case{0x11D, 255}, Case{0x11D, 40}}) {
    const Field gf(c.mask);
    Code code(gf, c.n, c.n - 4, 1);
    Bytes message(static_cast<std::size_t>(c.n - 4));
    for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>((5 * i + 2) % 16);
    const Bytes sent = code.encode(message);
    Bytes received = sent;
    received[static_cast<std::size_t>(c.n - 1)] ^= 3;
    received[1] ^= 5;
    for (const Decoder decoder : kBothDecoders) {
      SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " n " << c.n << ", "
                                        << voks_test::decoderName(decoder));
      Bytes word = received;
      EXPECT_EQ(code.decode(decoder, {c.n - 1}, word), vokOk);
      EXPECT_EQ(word, sent);
      for (const Erasures& bad : {Erasures{c.n}, Erasures{c.n - 1, c.n}, Erasures{-1}}) {
        word = received;
        Bytes& buffer = code.buffer(decoder);
        const Bytes bufferBefore(buffer.size(), 0x5C);
        buffer = bufferBefore;
        EXPECT_EQ(code.decode(decoder, bad, word), vokErrBadArg) << ::testing::PrintToString(bad);
        EXPECT_EQ(word, received);
        EXPECT_EQ(buffer, bufferBefore);
      }
    }
  }
}

}  // namespace
