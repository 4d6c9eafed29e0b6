// The vector path of catalogued GF(256) fields against the byte-wise
// pipeline on the same code (the same context with its change-of-basis
// table cleared): the same status and the same bytes for every input,
// nothing written outside the codeword and the work buffer, and the context
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "rs/decode/rs_decode_context.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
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

constexpr std::size_t kGuard = 32;
constexpr std::uint8_t kGuardByte = 0xE7;

enum class Placement { Separate, BufferAligned, BufferPastBoundary };
constexpr Placement kPlacements[] = {Placement::Separate, Placement::BufferAligned, Placement::BufferPastBoundary};

struct Outcome {
  VokResult status;
  Bytes word;
  bool operator==(const Outcome&) const = default;
};

// A code with a decoder context on each path.
class BothPaths {
 public:
  BothPaths(const Field& gf, int n, int k, std::uint8_t firstRoot) : code_(gf, n, k, firstRoot) {
    std::int32_t size = 0;
    voksRSDecodeGetSize_8u(n, k, &size);
    pipeline_.assign(static_cast<std::size_t>(size), 0);
    EXPECT_EQ(voksRSDecodeInit_8u(n, k, gf, firstRoot, pipelineContext()), vokOk);
    pipelineContext()->toComposite = nullptr;
    std::int32_t bm = 0, ee = 0;
    voksRSDecodeBMGetBufferSize_8u(code_.decoder(), &bm);
    voksRSDecodeEEGetBufferSize_8u(code_.decoder(), &ee);
    bufferSize_ = static_cast<std::size_t>(std::max(bm, ee));
    contextSize_ = static_cast<std::size_t>(size);
  }
  Code& code() { return code_; }
  RSDecodeContext_8u* vectorContext() { return code_.decoder(); }
  RSDecodeContext_8u* pipelineContext() { return reinterpret_cast<RSDecodeContext_8u*>(pipeline_.data()); }

  // Decodes with the context, the word placed as asked, and checks the
  // guard bytes around codeword and buffer and the context's bytes.
  Outcome decode(RSDecodeContext_8u* rs, Decoder decoder, const Erasures& list, const Bytes& received,
                 Placement placement) {
    const std::size_t n = received.size();
    Bytes buffer(bufferSize_ + 16 + 2 * kGuard, kGuardByte);
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(buffer.data() + kGuard) % 16;
    std::uint8_t* work = buffer.data() + kGuard + (16 - misalignment) % 16 + (placement == Placement::BufferPastBoundary);
    std::fill(work, work + bufferSize_, std::uint8_t{0xA5});
    Bytes separate(n + 2 * kGuard, kGuardByte);
    std::uint8_t* word = placement == Placement::Separate ? separate.data() + kGuard : work;
    std::copy(received.begin(), received.end(), word);
    const Bytes context(reinterpret_cast<std::uint8_t*>(rs), reinterpret_cast<std::uint8_t*>(rs) + contextSize_);
    const std::int32_t* entries = list.empty() ? nullptr : list.data();
    const auto count = static_cast<std::int32_t>(list.size());
    const VokResult status = decoder == Decoder::Euclid ? voksRSDecodeEE_8u(entries, count, word, rs, work)
                                                        : voksRSDecodeBM_8u(entries, count, word, rs, work);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + (work - buffer.data()), isGuard));
    EXPECT_TRUE(std::all_of(buffer.begin() + (work - buffer.data()) + static_cast<std::ptrdiff_t>(bufferSize_),
                            buffer.end(), isGuard));
    EXPECT_TRUE(std::all_of(separate.begin(), separate.begin() + kGuard, isGuard));
    EXPECT_TRUE(std::all_of(separate.end() - kGuard, separate.end(), isGuard));
    EXPECT_EQ(Bytes(reinterpret_cast<std::uint8_t*>(rs), reinterpret_cast<std::uint8_t*>(rs) + contextSize_), context);
    return {status, Bytes(word, word + n)};
  }

  // Both paths, every placement: all agree; returns the outcome.
  Outcome compare(Decoder decoder, const Erasures& list, const Bytes& received) {
    const Outcome expected = decode(pipelineContext(), decoder, list, received, Placement::Separate);
    for (const Placement placement : kPlacements) {
      EXPECT_EQ(decode(vectorContext(), decoder, list, received, placement), expected)
          << "placement " << static_cast<int>(placement);
      EXPECT_EQ(decode(pipelineContext(), decoder, list, received, placement), expected)
          << "pipeline, placement " << static_cast<int>(placement);
    }
    return expected;
  }

 private:
  static bool isGuard(std::uint8_t b) { return b == kGuardByte; }
  Code code_;
  Bytes pipeline_;
  std::size_t bufferSize_ = 0, contextSize_ = 0;
};

int below(std::mt19937& rng, int bound) { return static_cast<int>(rng() % static_cast<unsigned>(bound)); }

std::uint8_t nonZeroByte(std::mt19937& rng) { return static_cast<std::uint8_t>(1 + below(rng, 255)); }

Bytes randomBytes(std::mt19937& rng, int length) {
  Bytes bytes(static_cast<std::size_t>(length));
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

// Codewords with errors only, erasures only, both, within and beyond the
// radius, duplicated erasures, and random words.
TEST(AcceleratedDecode, GivesThePipelinesStatusAndBytesOnEveryKindOfWord) {
  std::mt19937 rng(256);
  std::vector<std::uint32_t> masks = {0x11D, 0x11B, 0x17B};
  for (int i = 0; i < 3; ++i) masks.push_back(voks::gf256Catalog[static_cast<std::size_t>(below(rng, 30))].generator);
  int shape = 0;
  for (const std::uint32_t mask : masks) {
    const Field gf(mask);
    for (const int p : {1, 2, 4, 10, 16, 17, 32, 250, 254}) {
      const std::uint8_t roots[] = {1, gf.exp(1), static_cast<std::uint8_t>(1 + below(rng, 255))};
      const int n = shape % 2 == 0 || p >= 250 ? 255 : p + 1 + below(rng, 254 - p);
      const std::uint8_t firstRoot = roots[shape++ % 3];
      BothPaths paths(gf, n, n - p, firstRoot);
      const int words = p >= 250 ? 6 : 24;
      for (int w = 0; w < words; ++w) {
        SCOPED_TRACE(::testing::Message() << "mask " << mask << " n " << n << " p " << p << " r " << int{firstRoot}
                                          << " word " << w);
        Bytes received = paths.code().encode(randomBytes(rng, n - p));
        const int kind = w % 6;
        const int erasures = kind == 0 ? 0 : kind == 1 ? below(rng, p + 1) : below(rng, p / 2 + 1);
        const int errors = kind == 1 ? 0 : kind == 4 ? (p - erasures) / 2 + 1 : below(rng, (p - erasures) / 2 + 1);
        std::vector<std::int32_t> positions(static_cast<std::size_t>(n));
        std::iota(positions.begin(), positions.end(), 0);
        std::shuffle(positions.begin(), positions.end(), rng);
        for (int i = 0; i < std::min(errors, n); ++i) received[static_cast<std::size_t>(positions[static_cast<std::size_t>(i)])] ^= nonZeroByte(rng);
        Erasures list(positions.begin() + std::min(errors, n), positions.begin() + std::min(errors + erasures, n));
        for (const std::int32_t j : list) received[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(rng());
        if (kind == 5 && !list.empty()) list.push_back(list.front());                  // a duplicate
        if (kind == 5 && w % 12 == 5) received = randomBytes(rng, n);                   // no codeword near
        if (static_cast<int>(list.size()) > p) list.pop_back();
        for (const Decoder decoder : kBothDecoders) paths.compare(decoder, list, received);
      }
    }
  }
}

// The local arrays' room past 255 coefficients: 125 errors in (255, 5).
TEST(AcceleratedDecode, CorrectsTheLargestCapabilities) {
  std::mt19937 rng(5);
  const Field gf(0x11D);
  struct Case {
    int k, errors, erasures;
  };
  for (const Case& c : {Case{5, 125, 0}, Case{223, 16, 0}, Case{223, 0, 32}, Case{223, 8, 16}}) {
    BothPaths paths(gf, 255, c.k, 1);
    const Bytes sent = paths.code().encode(randomBytes(rng, c.k));
    Bytes received = sent;
    std::vector<std::int32_t> positions(255);
    std::iota(positions.begin(), positions.end(), 0);
    std::shuffle(positions.begin(), positions.end(), rng);
    for (int i = 0; i < c.errors + c.erasures; ++i) received[static_cast<std::size_t>(positions[static_cast<std::size_t>(i)])] ^= nonZeroByte(rng);
    const Erasures list(positions.begin() + c.errors, positions.begin() + c.errors + c.erasures);
    for (const Decoder decoder : kBothDecoders) {
      SCOPED_TRACE(::testing::Message() << "k " << c.k << ", " << voks_test::decoderName(decoder));
      EXPECT_EQ(paths.compare(decoder, list, received), (Outcome{vokOk, sent}));
    }
  }
}

// The shortened (14, 9) code is the (255, 250) code with 241 leading zeros.
// A (255, 250) codeword that is zero there but for one byte at exponent 20,
// received with that byte lost (as a (14, 9) word) and one more error, is
// two errors from it: the locator's root at exponent 20 lies outside the
// shortened code, so both paths fail and leave the word alone.
TEST(AcceleratedDecode, FailsWhenALocatorRootLiesOutsideAShortenedCode) {
  const Field gf(0x11D);
  Code full(gf, 255, 250, 1);
  Bytes message(250, 0);
  message[234] = 5;  // exponent 20
  for (int i = 241; i < 250; ++i) message[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  const Bytes codeword = full.encode(message);
  Bytes tail(codeword.begin() + 241, codeword.end());
  tail[6] ^= 0x33;
  BothPaths shortened(gf, 14, 9, 1);
  for (const Decoder decoder : kBothDecoders)
    EXPECT_EQ(shortened.compare(decoder, {}, tail), (Outcome{vokErrDecodeFail, tail}));
}

}  // namespace
