// Interleaved streams on a small fixture of unequal blocks, (4, 2) and
// (5, 3) over GF(16), against the blocks' own encoders: where each byte
// goes, in both message orders, and what a call that fails leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "voks.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr voks::CodeFamily kFamily{.fieldMask = 0x13, .fcr = 0};
const std::vector<voks::BlockLengths> kBlocks{{4, 2}, {5, 3}};
const Bytes kMessage{1, 2, 3, 4, 5};

Bytes codeword(const voks::BlockLengths& block, const Bytes& data) {
  const voks::Encoder encoder({.fieldMask = kFamily.fieldMask, .n = block.n, .k = block.k, .fcr = kFamily.fcr});
  Bytes out(static_cast<std::size_t>(block.n));
  EXPECT_TRUE(encoder.encode(data, out).ok());
  return out;
}

TEST(Interleaved, DataColumnByColumnThenParityTheShortBlockDroppingOut) {
  // Blocks order: block 0 holds 1, 2 and block 1 holds 3, 4, 5.
  const Bytes a = codeword(kBlocks[0], {1, 2}), b = codeword(kBlocks[1], {3, 4, 5});
  const Bytes byBlocks{a[0], b[0], a[1], b[1], b[2], a[2], b[3], a[3], b[4]};
  // Stream order: the stream begins with the message, so block 0 holds 1, 3
  // and block 1 holds 2, 4, 5.
  const Bytes c = codeword(kBlocks[0], {1, 3}), d = codeword(kBlocks[1], {2, 4, 5});
  const Bytes byStream{1, 2, 3, 4, 5, c[2], d[3], c[3], d[4]};

  for (const auto& [order, expected] :
       {std::pair{voks::MessageOrder::Blocks, byBlocks}, std::pair{voks::MessageOrder::Stream, byStream}}) {
    voks::Interleaved interleaved(kFamily, kBlocks, order);
    ASSERT_EQ(interleaved.n(), 9);
    ASSERT_EQ(interleaved.k(), 5);
    Bytes stream(9), message(5);
    ASSERT_TRUE(interleaved.encode(kMessage, stream).ok());
    EXPECT_EQ(stream, expected);
    ASSERT_TRUE(interleaved.message(stream, message).ok());
    EXPECT_EQ(message, kMessage);

    // One erasure in each block (their parity is 2) and one error in block 1.
    Bytes word = stream;
    word[0] ^= 7;
    word[4] ^= 9;
    word[7] ^= 1;
    const std::int32_t erasures[] = {0, 7};
    ASSERT_TRUE(interleaved.decode(word, erasures).ok());
    EXPECT_EQ(word, expected);
  }
}

TEST(Interleaved, AFailedCallWritesNothing) {
  voks::Interleaved interleaved(kFamily, kBlocks, voks::MessageOrder::Blocks);
  Bytes stream(9);
  ASSERT_TRUE(interleaved.encode(kMessage, stream).ok());

  Bytes untouched(9, 0xA);
  EXPECT_EQ(interleaved.encode(Bytes(4, 1), untouched).code(), vokErrLength);
  EXPECT_EQ(interleaved.encode(Bytes{1, 2, 16, 4, 5}, untouched).code(), vokErrOutOfRange);
  EXPECT_EQ(untouched, Bytes(9, 0xA));
  Bytes shortStream(8);
  EXPECT_EQ(interleaved.decode(shortStream).code(), vokErrLength);

  struct Case {
    std::vector<std::int32_t> flips, erasures;
    VokResult status;
  };
  const Case cases[] = {
      {{}, {9}, vokErrBadArg},
      {{}, {-1}, vokErrBadArg},
      {{}, {0, 2, 5}, vokErrDecodeFail},  // three erasures in block 0, parity 2
      {{0, 2, 1}, {}, vokErrDecodeFail},  // two errors in block 0, one (repairable) in block 1
  };
  for (const Case& c : cases) {
    Bytes word = stream;
    for (const std::int32_t at : c.flips) word[static_cast<std::size_t>(at)] ^= 5;
    const Bytes received = word;
    EXPECT_EQ(interleaved.decode(word, c.erasures).code(), c.status);
    EXPECT_EQ(word, received);
  }
}

TEST(Interleaved, RefusesNoBlocksAndAMovedFromStreamAnswersNullPtr) {
  EXPECT_THROW(voks::Interleaved(kFamily, {}, voks::MessageOrder::Stream), voks::Error);
  voks::Interleaved interleaved(kFamily, kBlocks, voks::MessageOrder::Stream);
  const voks::Interleaved moved = std::move(interleaved);
  Bytes stream(9), message(5);
  EXPECT_EQ(interleaved.n(), 0);
  EXPECT_EQ(interleaved.encode(kMessage, stream).code(), vokErrNullPtr);
  EXPECT_EQ(interleaved.decode(stream).code(), vokErrNullPtr);
  EXPECT_EQ(interleaved.message(stream, message).code(), vokErrNullPtr);
  EXPECT_EQ(moved.n(), 9);
}

}  // namespace
