// Random words through encoder and both decoders, over fields with m = 3..8
// (primitive and non-primitive generators), full-length and shortened codes,
// one parity symbol and n - 1 of them, and first roots 1, alpha and others:
// words within the capability 2 errors + erasures <= n - k are restored, and
// words beyond it either fail with the word untouched or end as a codeword.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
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

struct CodeShape {
  int n, k;
  std::uint8_t firstRoot;
};

int below(std::mt19937& rng, int bound) { return static_cast<int>(rng() % static_cast<unsigned>(bound)); }

// Full length, shortened, one parity symbol and n - 1 of them; first roots
// 1, alpha and a random non-zero element in turn.
std::vector<CodeShape> shapesOver(const Field& gf, std::mt19937& rng) {
  const int q = gf.q();
  const std::uint8_t roots[] = {1, gf.exp(1), static_cast<std::uint8_t>(1 + below(rng, q - 1))};
  const int shortened = 2 + below(rng, q - 3);
  const std::vector<std::pair<int, int>> sizes = {{q - 1, 1 + below(rng, q - 2)},
                                                  {shortened, 1 + below(rng, shortened - 1)},
                                                  {q - 1 - below(rng, q / 2), -1},
                                                  {q - 1, 1}};
  std::vector<CodeShape> shapes;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto [n, k] = sizes[i];
    shapes.push_back({n, k < 0 ? n - 1 : k, roots[i % 3]});
  }
  return shapes;
}

Bytes randomMessage(std::mt19937& rng, int k, int q) {
  Bytes message(static_cast<std::size_t>(k));
  for (auto& b : message) b = static_cast<std::uint8_t>(below(rng, q));
  return message;
}

// Adds non-zero values at `errors` random positions and random values
// (possibly the right ones) at `erasures` others; returns the erasure list in
// random order.
Erasures corrupt(Bytes& word, int errors, int erasures, int q, std::mt19937& rng) {
  std::vector<std::int32_t> positions(word.size());
  std::iota(positions.begin(), positions.end(), 0);
  std::shuffle(positions.begin(), positions.end(), rng);
  for (int i = 0; i < errors; ++i)
    word[static_cast<std::size_t>(positions[static_cast<std::size_t>(i)])] ^= static_cast<std::uint8_t>(1 + below(rng, q - 1));
  Erasures list(positions.begin() + errors, positions.begin() + errors + erasures);
  for (const std::int32_t j : list) word[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(below(rng, q));
  return list;
}

const std::uint32_t kMasks[] = {0xB, 0x13, 0x1F, 0x25, 0x43, 0x89, 0x11D, 0x11B};

TEST(RoundTrip, RestoresEveryWordWithinTheCapability) {
  std::mt19937 rng(2024);
  for (const std::uint32_t mask : kMasks) {
    const Field gf(mask);
    for (const CodeShape& shape : shapesOver(gf, rng)) {
      Code code(gf, shape.n, shape.k, shape.firstRoot);
      const int p = code.parity();
      const int words = shape.n > 100 && p > 100 ? 4 : 12;
      for (int w = 0; w < words; ++w) {
        const Bytes sent = code.encode(randomMessage(rng, shape.k, gf.q()));
        const int erasures = below(rng, p + 1);
        const int errors = below(rng, (p - erasures) / 2 + 1);
        Bytes received = sent;
        const Erasures list = corrupt(received, errors, erasures, gf.q(), rng);
        for (const Decoder decoder : kBothDecoders) {
          Bytes word = received;
          const VokResult status =
              w % 2 == 0 ? code.decode(decoder, list, word) : code.decodeInPlace(decoder, list, word);
          ASSERT_EQ(status, vokOk) << "mask " << mask << " n " << shape.n << " k " << shape.k << " r "
                                   << int{shape.firstRoot} << ", " << errors << " errors, " << erasures << " erasures, "
                                   << voks_test::decoderName(decoder);
          ASSERT_EQ(word, sent);
        }
      }
    }
  }
}

// One error at every position, and two side by side where the code corrects
// two, with no erasure: the single error's geometric syndromes take a short
// way past the solvers, which must give what they give, and two errors must
// not take it. Fields of the byte-wise pipeline and of the vector path, full
// and shortened codes, first roots 1 and alpha.
TEST(RoundTrip, RestoresEverySingleErrorAndEveryAdjacentPair) {
  struct Shape {
    std::uint32_t mask;
    int n, k;
  };
  std::mt19937 rng(7);
  for (const Shape& c : {Shape{0x13, 15, 13}, Shape{0x43, 63, 55}, Shape{0x43, 20, 12}, Shape{0x11D, 255, 223},
                         Shape{0x11D, 40, 38}, Shape{0x11D, 204, 188}}) {
    const Field gf(c.mask);
    for (const std::uint8_t firstRoot : {std::uint8_t{1}, gf.exp(1)}) {
      Code code(gf, c.n, c.k, firstRoot);
      const Bytes sent = code.encode(randomMessage(rng, c.k, gf.q()));
      for (int i = 0; i + 1 < c.n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto value = static_cast<std::uint8_t>(1 + i % (gf.q() - 1));
        Bytes one = sent, two = sent;
        one[at] ^= value;
        two[at] ^= value;
        two[at + 1] ^= 1;
        const std::vector<Bytes> words = c.n - c.k >= 4 ? std::vector<Bytes>{one, two} : std::vector<Bytes>{one};
        for (const Decoder decoder : kBothDecoders) {
          for (Bytes word : words) {
            ASSERT_EQ(code.decode(decoder, {}, word), vokOk)
                << "mask " << c.mask << " n " << c.n << " k " << c.k << " at " << i << ", "
                << voks_test::decoderName(decoder);
            ASSERT_EQ(word, sent);
          }
        }
      }
    }
  }
}

struct Outcomes {
  int restored = 0, otherCodeword = 0, detected = 0;
  int total() const { return restored + otherCodeword + detected; }
};

// Beyond the capability a decoder must never report success for a word that
// is not a codeword, and a failure must leave the word as received. The
// outcomes are counted per decoder and reported.
TEST(RoundTrip, OverloadedWordsFailCleanlyOrEndAsCodewords) {
  std::mt19937 rng(4048);
  Outcomes outcomes[2];
  for (const std::uint32_t mask : kMasks) {
    const Field gf(mask);
    for (const CodeShape& shape : shapesOver(gf, rng)) {
      Code code(gf, shape.n, shape.k, shape.firstRoot);
      const int p = code.parity();
      const int words = shape.n * p > 4000 ? 60 : 400;
      for (int w = 0; w < words; ++w) {
        const Bytes sent = code.encode(randomMessage(rng, shape.k, gf.q()));
        const int erasures = below(rng, p + 1);
        const int errors = std::min((p - erasures) / 2 + 1 + below(rng, 3), shape.n - erasures);
        if (2 * errors + erasures <= p) continue;
        Bytes received = sent;
        const Erasures list = corrupt(received, errors, erasures, gf.q(), rng);
        for (const Decoder decoder : kBothDecoders) {
          SCOPED_TRACE(::testing::Message()
                       << "mask " << mask << " n " << shape.n << " k " << shape.k << ", " << errors << " errors, "
                       << erasures << " erasures, " << voks_test::decoderName(decoder));
          Bytes word = received;
          const VokResult status = code.decode(decoder, list, word);
          Outcomes& tally = outcomes[decoder == Decoder::Euclid ? 1 : 0];
          if (status == vokErrDecodeFail) {
            ASSERT_EQ(word, received);
            ++tally.detected;
          } else {
            ASSERT_EQ(status, vokOk);
            ASSERT_TRUE(code.isCodeword(word));
            ++(word == sent ? tally.restored : tally.otherCodeword);
          }
        }
      }
    }
  }
  for (const Decoder decoder : kBothDecoders) {
    const Outcomes& tally = outcomes[decoder == Decoder::Euclid ? 1 : 0];
    const std::string name = decoder == Decoder::Euclid ? "euclid" : "berlekamp_massey";
    std::cout << voks_test::decoderName(decoder) << ": " << tally.total() << " overloaded words, " << tally.detected
              << " failures detected, " << tally.otherCodeword << " decoded to another codeword, " << tally.restored
              << " restored\n";
    RecordProperty(name + "_overloaded", tally.total());
    RecordProperty(name + "_detected", tally.detected);
    RecordProperty(name + "_other_codeword", tally.otherCodeword);
    RecordProperty(name + "_restored", tally.restored);
    EXPECT_GT(tally.total(), 5000);
  }
}

}  // namespace

namespace {

// Arbitrary received words with arbitrary valid erasure lists (repeated
// entries, any order), decoded in their own array and in the work buffer:
// success always leaves a codeword, failure always leaves the word as
// received, and both placements agree.
TEST(RoundTrip, ArbitraryWordsAndErasureListsNeverEndInANonCodeword) {
  std::mt19937 rng(99);
  for (const std::uint32_t mask : {0x13u, 0x43u, 0x11Du}) {
    const Field gf(mask);
    for (const CodeShape& shape : shapesOver(gf, rng)) {
      Code code(gf, shape.n, shape.k, shape.firstRoot);
      for (int w = 0; w < 60; ++w) {
        Bytes received = w % 2 == 0 ? randomMessage(rng, shape.n, gf.q())
                                    : code.encode(randomMessage(rng, shape.k, gf.q()));
        Erasures list(static_cast<std::size_t>(below(rng, code.parity() + 1)));
        const int range = w % 3 == 0 ? std::min(shape.n, 3) : shape.n;  // a small range repeats entries
        for (auto& entry : list) entry = below(rng, range);
        if (w % 2 == 1) corrupt(received, below(rng, code.parity() + 1), 0, gf.q(), rng);
        for (const Decoder decoder : kBothDecoders) {
          SCOPED_TRACE(::testing::Message() << "mask " << mask << " n " << shape.n << " k " << shape.k << " word "
                                            << w << ", " << voks_test::decoderName(decoder));
          Bytes word = received;
          Bytes inPlace = received;
          const VokResult status = code.decode(decoder, list, word);
          ASSERT_EQ(code.decodeInPlace(decoder, list, inPlace), status);
          ASSERT_EQ(inPlace, word);
          if (status == vokOk) {
            ASSERT_TRUE(code.isCodeword(word));
          } else {
            ASSERT_EQ(status, vokErrDecodeFail);
            ASSERT_EQ(word, received);
          }
        }
      }
    }
  }
}

}  // namespace
