// Bounded-distance decoding: a decoder vouches only for a codeword within
// the code's radius of the received word (2 nu + rho <= n - k, nu changed
// bytes outside the rho listed erasures). Such a codeword is unique, so both
// decoders must give the same status and the same bytes for every word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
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

int below(std::mt19937& rng, int bound) { return static_cast<int>(rng() % static_cast<unsigned>(bound)); }

// Bytes that differ between the two words at positions not in the list.
int changedOutsideList(const Bytes& received, const Bytes& decoded, const Erasures& list) {
  int changed = 0;
  for (std::size_t i = 0; i < received.size(); ++i)
    if (received[i] != decoded[i] && std::find(list.begin(), list.end(), static_cast<std::int32_t>(i)) == list.end())
      ++changed;
  return changed;
}

// Decodes the word with both decoders and checks that they agree, and that a
// success is a codeword within the radius and a failure the word as received.
// Returns the common status.
VokResult decodeWithBoth(Code& code, const Erasures& list, const Bytes& received, Bytes& decoded) {
  Bytes byEuclid = received;
  decoded = received;
  const VokResult status = code.decode(Decoder::BerlekampMassey, list, decoded);
  EXPECT_EQ(code.decode(Decoder::Euclid, list, byEuclid), status);
  EXPECT_EQ(byEuclid, decoded);
  if (status == vokOk) {
    EXPECT_TRUE(code.isCodeword(decoded));
    EXPECT_LE(2 * changedOutsideList(received, decoded, list) + static_cast<int>(list.size()), code.parity());
  } else {
    EXPECT_EQ(status, vokErrDecodeFail);
    EXPECT_EQ(decoded, received);
  }
  return status;
}

struct Shape {
  int n, k;
  std::uint8_t firstRoot;
};

// Parity counts 1, 2, 3, a random odd and a random even one, over full and
// shortened lengths, with first roots 1, alpha and random in turn.
std::vector<Shape> shapesOver(const Field& gf, std::mt19937& rng) {
  const int full = gf.q() - 1;
  const std::uint8_t roots[] = {1, gf.exp(1), static_cast<std::uint8_t>(1 + below(rng, full))};
  std::vector<Shape> shapes;
  for (int i = 0; i < 6; ++i) {
    const int n = i % 2 == 0 || full < 4 ? full : 2 + below(rng, full - 1);
    int p = i < 3 ? i + 1 : 1 + below(rng, n - 1);
    if (i >= 3 && p % 2 != i % 2) p = p > 1 ? p - 1 : p;
    p = std::min(p, n - 1);
    shapes.push_back({n, n - p, roots[i % 3]});
  }
  return shapes;
}

Bytes randomWord(std::mt19937& rng, int length, int q) {
  Bytes word(static_cast<std::size_t>(length));
  for (auto& b : word) b = static_cast<std::uint8_t>(below(rng, q));
  return word;
}

// Random words, codewords with 0..p errors (inside and beyond the radius)
// and erasure lists of 0..p entries, some with repeated entries: the two
// decoders never differ, and every success lies within the radius.
TEST(BoundedDistance, BothDecodersGiveTheSameStatusAndBytesOnEveryWord) {
  std::mt19937 rng(7);
  int words = 0, successes = 0;
  for (const std::uint32_t mask : {0x7u, 0xBu, 0x13u, 0x1Fu, 0x25u, 0x43u, 0x89u, 0x11Du, 0x11Bu}) {
    const Field gf(mask);
    for (const Shape& shape : shapesOver(gf, rng)) {
      Code code(gf, shape.n, shape.k, shape.firstRoot);
      const int p = code.parity();
      for (int w = 0; w < 300; ++w) {
        SCOPED_TRACE(::testing::Message() << "mask " << mask << " n " << shape.n << " k " << shape.k << " r "
                                          << int{shape.firstRoot} << " word " << w);
        Bytes received = code.encode(randomWord(rng, shape.k, gf.q()));
        if (w % 5 == 0) {
          received = randomWord(rng, shape.n, gf.q());
        } else {
          for (int e = below(rng, p + 1); e > 0; --e)
            received[static_cast<std::size_t>(below(rng, shape.n))] ^= static_cast<std::uint8_t>(below(rng, gf.q()));
        }
        Erasures list(static_cast<std::size_t>(w % 3 == 0 ? 0 : below(rng, p + 1)));
        const int range = w % 7 == 0 ? std::min(shape.n, 2) : shape.n;  // a small range repeats entries
        for (auto& entry : list) {
          entry = below(rng, range);
          received[static_cast<std::size_t>(entry)] = static_cast<std::uint8_t>(below(rng, gf.q()));
        }
        Bytes decoded;
        if (decodeWithBoth(code, list, received, decoded) == vokOk) ++successes;
        ++words;
      }
    }
  }
  RecordProperty("words", words);
  RecordProperty("successes", successes);
  EXPECT_GT(successes, words / 4);
}

// Every word of a tiny code, without erasures and with each single erasure:
// success exactly when a codeword lies within the radius, and then that
// codeword. The expected outcome comes from enumerating, around every
// codeword, the words within its radius.
class TinyCode {
 public:
  TinyCode(const Field& gf, int n, int k, std::uint8_t firstRoot) : gf_(gf), code_(gf, n, k, firstRoot) {}

  void checkEveryWord() {
    const int n = code_.n();
    for (int erased = -1; erased < n; ++erased) {
      const Erasures list = erased < 0 ? Erasures{} : Erasures{erased};
      const std::map<std::size_t, Bytes> expected = codewordsWithinRadius(list);
      std::size_t total = 1;
      for (int i = 0; i < n; ++i) total *= static_cast<std::size_t>(gf_.q());
      for (std::size_t index = 0; index < total; ++index) {
        const Bytes received = wordAt(index, n);
        Bytes decoded;
        const VokResult status = decodeWithBoth(code_, list, received, decoded);
        const auto found = expected.find(index);
        ASSERT_EQ(status, found == expected.end() ? vokErrDecodeFail : vokOk)
            << "word " << index << ", erasure " << erased;
        if (status == vokOk) {
          ASSERT_EQ(decoded, found->second);
        }
      }
    }
  }

 private:
  // The word of `length` bytes whose base-q digits, first byte highest, give
  // the index.
  Bytes wordAt(std::size_t index, int length) const {
    Bytes word(static_cast<std::size_t>(length));
    for (auto it = word.rbegin(); it != word.rend(); ++it, index /= static_cast<std::size_t>(gf_.q()))
      *it = static_cast<std::uint8_t>(index % static_cast<std::size_t>(gf_.q()));
    return word;
  }
  std::size_t indexOf(const Bytes& word) const {
    std::size_t index = 0;
    for (const std::uint8_t b : word) index = index * static_cast<std::size_t>(gf_.q()) + b;
    return index;
  }

  // Word index -> the codeword within the radius of it, for one erasure list.
  std::map<std::size_t, Bytes> codewordsWithinRadius(const Erasures& list) {
    std::map<std::size_t, Bytes> within;
    const int budget = (code_.parity() - static_cast<int>(list.size())) / 2;
    std::size_t messages = 1;
    for (int i = 0; i < code_.k(); ++i) messages *= static_cast<std::size_t>(gf_.q());
    for (std::size_t m = 0; m < messages; ++m) {
      const Bytes message = wordAt(m, code_.k());
      const Bytes codeword = code_.encode(message);
      Bytes word = codeword;
      mark(within, codeword, word, 0, budget, list);
    }
    return within;
  }

  // Every word that differs from the codeword in at most `budget` positions
  // from `position` on outside the list, and anywhere in the list.
  void mark(std::map<std::size_t, Bytes>& within, const Bytes& codeword, Bytes& word, int position, int budget,
            const Erasures& list) {
    if (position == code_.n()) {
      const auto [it, inserted] = within.emplace(indexOf(word), codeword);
      ASSERT_TRUE(inserted || it->second == codeword) << "two codewords within the radius";
      return;
    }
    const auto at = static_cast<std::size_t>(position);
    const bool listed = std::find(list.begin(), list.end(), position) != list.end();
    mark(within, codeword, word, position + 1, budget, list);
    if (!listed && budget == 0) return;
    for (int v = 0; v < gf_.q(); ++v) {
      if (v == codeword[at]) continue;
      word[at] = static_cast<std::uint8_t>(v);
      mark(within, codeword, word, position + 1, listed ? budget : budget - 1, list);
    }
    word[at] = codeword[at];
  }

  const Field& gf_;
  Code code_;
};

TEST(BoundedDistance, TinyCodesSucceedExactlyWithinTheRadius) {
  const Field gf4(0x7);
  const Field gf8(0xB);
  struct Case {
    const Field& gf;
    int n, k;
    std::uint8_t firstRoot;
  };
  for (const Case& c : {Case{gf4, 3, 2, 1}, Case{gf4, 3, 1, 2}, Case{gf8, 5, 4, 1}, Case{gf8, 5, 3, 2},
                        Case{gf8, 5, 2, 3}, Case{gf8, 5, 1, 1}}) {
    SCOPED_TRACE(::testing::Message() << "q " << c.gf.q() << " n " << c.n << " k " << c.k);
    TinyCode(c.gf, c.n, c.k, c.firstRoot).checkEveryWord();
  }
}

}  // namespace
