// Codewords and corrections agree with libfec's char codec for every field
// size m = 3..8. libfec's roots are alpha^(fcr + i) with prim = 1, so the
// first root here is alpha^fcr; its erasure positions are codeword byte
// indices, as here. Words are compared within the correction radius only
// (2 errors + erasures <= n - k): beyond it libfec may return another
// codeword, where this library's decoders report a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "rs/rs_code.hpp"
#include "support/fields.hpp"
#include "voks.h"

#ifdef VOKS_HAVE_LIBFEC
#include "support/libfec_code.hpp"
#endif

namespace {

using voks_test::Bytes;
using voks_test::Erasures;

TEST(LibfecDifferential, SameCodewordsAndSameCorrections) {
#ifndef VOKS_HAVE_LIBFEC
  GTEST_SKIP() << "SKIPPED: Debian's libfec-dev is not installed, so the differential test against it does not run";
#else
  std::mt19937 rng(2026);
  int compared = 0;
  for (std::uint32_t mask : {0xBu, 0x13u, 0x25u, 0x43u, 0x89u, 0x11Du, 0x187u}) {
    const voks_test::Field gf(mask);
    const int q = gf.q();
    for (int shape = 0; shape < 12; ++shape) {
      const int n = shape % 3 == 0 ? q - 1 : 2 + static_cast<int>(rng() % static_cast<unsigned>(q - 2));
      const int k = 1 + static_cast<int>(rng() % static_cast<unsigned>(n - 1));
      const int fcr = static_cast<int>(rng() % static_cast<unsigned>(q - 1));
      SCOPED_TRACE(::testing::Message() << "mask " << mask << " n " << n << " k " << k << " fcr " << fcr);
      voks_test::Code code(gf, n, k, gf.exp(fcr));
      voks_test::LibfecCode peer(gf.m(), mask, n, k, fcr);
      ASSERT_TRUE(peer.ok());
      const int p = n - k;
      for (int word = 0; word < 25; ++word) {
        Bytes message(static_cast<std::size_t>(k));
        for (auto& b : message) b = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(q));
        const Bytes sent = code.encode(message);
        ASSERT_EQ(sent, peer.encode(message));

        const int erasures = static_cast<int>(rng() % static_cast<unsigned>(p + 1));
        const int errors = static_cast<int>(rng() % static_cast<unsigned>((p - erasures) / 2 + 1));
        std::vector<int> positions(static_cast<std::size_t>(n));
        std::iota(positions.begin(), positions.end(), 0);
        std::shuffle(positions.begin(), positions.end(), rng);
        Bytes received = sent;
        for (int i = 0; i < errors + erasures; ++i) {
          const auto pos = static_cast<std::size_t>(positions[static_cast<std::size_t>(i)]);
          const int flip = i < errors ? 1 + static_cast<int>(rng() % static_cast<unsigned>(q - 1))
                                      : static_cast<int>(rng() % static_cast<unsigned>(q));
          received[pos] = static_cast<std::uint8_t>(received[pos] ^ flip);
        }
        const Erasures erased(positions.begin() + errors, positions.begin() + errors + erasures);

        Bytes byPeer = received;
        ASSERT_GE(peer.decode(erased, byPeer), 0);
        for (const voks_test::Decoder decoder : voks_test::kBothDecoders) {
          Bytes here = received;
          ASSERT_EQ(code.decode(decoder, erased, here), vokOk) << voks_test::decoderName(decoder);
          ASSERT_EQ(here, byPeer);
          ASSERT_EQ(here, sent);
        }
        ++compared;
      }
    }
  }
  RecordProperty("words_compared", compared);
#endif
}

}  // namespace
