// CCSDS's (255, 223) code with its dual basis against libfec's CCSDS codec:
// the dual basis as libfec tabulates it, and frames of depth 1 to 5 and 8,
// shortened or not, whose blocks libfec encodes and decodes one by one. Within
// the radius both give the sent codeword; beyond it voks answers vokOk only
// for a codeword within the radius of the received word, the one libfec
// finds too.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "damaged_words.hpp"
#include "voks.hpp"

#ifdef VOKS_HAVE_LIBFEC
extern "C" {
#include <fec.h>
}
#endif

namespace {

using voks_test::Bytes;
using voks_test::Erasures;

// An optimised build compares 100,000 codewords or more; a debug build (the
// sanitizers') a tenth of them, which takes it a few seconds too.
#ifdef NDEBUG
constexpr int kWordsPerDepth = 17'000;
#else
constexpr int kWordsPerDepth = 1'700;
#endif
constexpr int kDepths[] = {1, 2, 3, 4, 5, 8};

TEST(Ccsds, DualBasisAsLibfecTabulatesIt) {
#ifndef VOKS_HAVE_LIBFEC
  GTEST_SKIP() << "SKIPPED: Debian's libfec-dev is not installed, so its dual-basis tables are not compared";
#else
  const voks::detail::ByteTable toDual = voks::detail::ccsdsDualFromConventional(voks::Field(0x187));
  const voks::detail::ByteTable fromDual = voks::detail::inverse(toDual);
  for (int z = 0; z < 256; ++z) {
    EXPECT_EQ(toDual[static_cast<std::size_t>(z)], Taltab[z]) << z;
    EXPECT_EQ(fromDual[static_cast<std::size_t>(z)], Tal1tab[z]) << z;
  }
#endif
}

#ifdef VOKS_HAVE_LIBFEC

// The frame's and one block's coders of a shortened code and a depth.
struct Coders {
  Coders(int pad, std::size_t depth)
      : interleaved(voks::kCcsdsFamily, std::vector(depth, voks::BlockLengths{255 - pad, 223 - pad}),
                    voks::MessageOrder::Stream),
        encoder(voks::ccsdsCode(pad)),
        decoder(voks::ccsdsCode(pad)) {}
  voks::Interleaved interleaved;
  voks::SpacedEncoder encoder;
  voks::SpacedDecoder decoder;
};

// Byte j of block b of a depth-I frame is at j * I + b.
std::size_t streamIndex(std::size_t j, std::size_t b, std::size_t depth) { return j * depth + b; }

Bytes peerCodeword(const Bytes& data, int pad) {
  Bytes codeword = data;
  codeword.resize(data.size() + 32);
  encode_rs_ccsds(codeword.data(), codeword.data() + data.size(), pad);
  return codeword;
}

int peerDecode(const Erasures& erasures, Bytes& word, int pad) {
  std::vector<int> positions(erasures.begin(), erasures.end());
  positions.resize(33);
  return decode_rs_ccsds(word.data(), positions.data(), static_cast<int>(erasures.size()), pad);
}

struct Tally {
  int words = 0, mismatches = 0, beyondDecoded = 0, beyondFailed = 0;
};

// Decodes one damaged codeword with voks (into word) and libfec and tallies
// what disagrees with the rules above; returns voks's status.
voks::Status compareBlock(Coders& coder, const Bytes& sent, const voks_test::Received& damaged, bool within, int pad,
                          Bytes& word, Tally& tally) {
  ++tally.words;
  Bytes byPeer = damaged.word;
  const int peerStatus = peerDecode(damaged.erasures, byPeer, pad);
  word = damaged.word;
  const voks::Status status = coder.decoder.decode(word, damaged.erasures);
  if (within) {
    tally.mismatches += !status.ok() || word != sent || byPeer != sent;
  } else if (status.ok()) {
    Bytes reencoded(word.size());
    const auto k = static_cast<std::size_t>(coder.encoder.k());
    tally.mismatches += !coder.encoder.encode(std::span(word).first(k), reencoded).ok() || word != reencoded ||
                        !voks_test::withinRadius(damaged.word, word, damaged.erasures, 32) || peerStatus < 0 ||
                        word != byPeer;
    ++tally.beyondDecoded;
  } else {
    tally.mismatches += status.code() != vokErrDecodeFail || word != damaged.word;
    ++tally.beyondFailed;
  }
  return status;
}

#endif

TEST(Ccsds, SameFramesAndCorrectionsAsLibfec) {
#ifndef VOKS_HAVE_LIBFEC
  GTEST_SKIP() << "SKIPPED: Debian's libfec-dev is not installed, so the CCSDS code is not compared with it";
#else
  std::mt19937 rng(223);
  Tally tally;
  for (const int depth : kDepths) {
    const auto I = static_cast<std::size_t>(depth);
    std::map<int, Coders> coders;  // by pad
    for (int frame = 0; frame * depth < kWordsPerDepth; ++frame) {
      const int pad = frame % 4 == 0 ? 0 : voks_test::below(223, rng);
      Coders& coder = coders.try_emplace(pad, pad, I).first->second;
      const auto n = static_cast<std::size_t>(coder.encoder.n()), k = static_cast<std::size_t>(coder.encoder.k());

      const Bytes message = voks_test::randomBytes(k * I, 256, rng);
      Bytes stream(n * I), sent(n * I), received(n * I), decoded(n * I), data(k), word;
      ASSERT_TRUE(coder.interleaved.encode(message, stream).ok());
      Erasures erasures;
      bool framePasses = true;
      for (std::size_t b = 0; b < I; ++b) {
        for (std::size_t j = 0; j < k; ++j) data[j] = message[streamIndex(j, b, I)];
        const Bytes codeword = peerCodeword(data, pad);
        const bool within = voks_test::below(3, rng) != 0;
        const voks_test::Received damaged = voks_test::damage(codeword, 32, within, 256, rng);
        framePasses = compareBlock(coder, codeword, damaged, within, pad, word, tally).ok() && framePasses;
        for (std::size_t j = 0; j < n; ++j) {
          sent[streamIndex(j, b, I)] = codeword[j];
          received[streamIndex(j, b, I)] = damaged.word[j];
          decoded[streamIndex(j, b, I)] = word[j];
        }
        for (const std::int32_t at : damaged.erasures)
          erasures.push_back(static_cast<std::int32_t>(streamIndex(static_cast<std::size_t>(at), b, I)));
      }
      tally.mismatches += stream != sent;

      // The frame decodes when every block does, into the blocks' codewords,
      // and is otherwise left as received.
      Bytes frameWord = received;
      const voks::Status frameStatus = coder.interleaved.decode(frameWord, erasures);
      tally.mismatches += frameStatus.ok() != framePasses || frameWord != (framePasses ? decoded : received);
    }
  }
  EXPECT_EQ(tally.mismatches, 0);
  EXPECT_GE(tally.words, 100'000 * kWordsPerDepth / 17'000);
  RecordProperty("words_compared", tally.words);
  RecordProperty("mismatches", tally.mismatches);
  RecordProperty("beyond_radius_decoded", tally.beyondDecoded);
  RecordProperty("beyond_radius_failed", tally.beyondFailed);
#endif
}

}  // namespace
