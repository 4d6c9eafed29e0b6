// Codewords and corrections agree with libfec's char codec for every field
// size m = 3..8. libfec's roots are alpha^(fcr + i) with prim = 1, so the
// first root here is alpha^fcr; its erasure positions are codeword byte
// indices, as here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "support/fields.hpp"
#include "voks.h"

#ifdef VOKS_HAVE_LIBFEC
extern "C" {
#include <fec.h>
}
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

#ifdef VOKS_HAVE_LIBFEC

// One code set up in both libraries.
class CodePair {
 public:
  CodePair(const voks_test::Field& gf, std::uint32_t mask, int n, int k, int fcr) : n_(n), k_(k) {
    const int m = gf.m();
    peer_ = init_rs_char(m, static_cast<int>(mask), fcr, 1, n - k, (1 << m) - 1 - n);
    std::uint8_t root = 0;
    voksGFExpAlpha_8u(static_cast<std::uint8_t>(fcr), &root, gf);
    std::int32_t size = 0;
    voksRSEncodeGetSize_8u(n, k, &size);
    encoder_.resize(static_cast<std::size_t>(size));
    voksRSDecodeGetSize_8u(n, k, &size);
    decoder_.resize(static_cast<std::size_t>(size));
    ok_ = peer_ != nullptr && voksRSEncodeInit_8u(n, k, gf, root, encoderCtx()) == vokOk &&
          voksRSDecodeInit_8u(n, k, gf, root, decoderCtx()) == vokOk;
    voksRSEncodeGetBufferSize_8u(encoderCtx(), &size);
    encodeBuffer_.resize(static_cast<std::size_t>(size));
    std::int32_t bm = 0, ee = 0;
    voksRSDecodeBMGetBufferSize_8u(decoderCtx(), &bm);
    voksRSDecodeEEGetBufferSize_8u(decoderCtx(), &ee);
    decodeBuffer_.resize(static_cast<std::size_t>(std::max(bm, ee)));
  }
  ~CodePair() {
    if (peer_ != nullptr) free_rs_char(peer_);
  }
  CodePair(const CodePair&) = delete;
  CodePair& operator=(const CodePair&) = delete;

  bool ok() const { return ok_; }

  Bytes encodeHere(const Bytes& message) {
    Bytes codeword(static_cast<std::size_t>(n_));
    EXPECT_EQ(voksRSEncode_8u(message.data(), codeword.data(), encoderCtx(), encodeBuffer_.data()), vokOk);
    return codeword;
  }
  Bytes encodePeer(const Bytes& message) {
    Bytes codeword = message;
    codeword.resize(static_cast<std::size_t>(n_));
    encode_rs_char(peer_, codeword.data(), codeword.data() + k_);
    return codeword;
  }
  VokResult decodeHere(bool euclid, const std::vector<int>& erasures, Bytes& word) {
    const std::vector<std::int32_t> list(erasures.begin(), erasures.end());
    const auto count = static_cast<std::int32_t>(list.size());
    return euclid ? voksRSDecodeEE_8u(list.data(), count, word.data(), decoderCtx(), decodeBuffer_.data())
                  : voksRSDecodeBM_8u(list.data(), count, word.data(), decoderCtx(), decodeBuffer_.data());
  }
  // libfec overwrites the position array with the corrected locations, so
  // it gets room for n - k of them.
  int decodePeer(const std::vector<int>& erasures, Bytes& word) {
    std::vector<int> positions = erasures;
    positions.resize(static_cast<std::size_t>(n_ - k_) + 1);
    return decode_rs_char(peer_, word.data(), positions.data(), static_cast<int>(erasures.size()));
  }

 private:
  RSEncodeContext_8u* encoderCtx() { return reinterpret_cast<RSEncodeContext_8u*>(encoder_.data()); }
  RSDecodeContext_8u* decoderCtx() { return reinterpret_cast<RSDecodeContext_8u*>(decoder_.data()); }

  int n_, k_;
  void* peer_ = nullptr;
  bool ok_ = false;
  Bytes encoder_, decoder_, encodeBuffer_, decodeBuffer_;
};

#endif

TEST(LibfecDifferential, SameCodewordsAndSameCorrections) {
#ifndef VOKS_HAVE_LIBFEC
  GTEST_SKIP() << "SKIPPED: Debian's libfec-dev is not installed, so the differential test against it does not run";
#else
  std::mt19937 rng(2026);
  int compared = 0;
  for (std::uint32_t mask : {0xBu, 0x13u, 0x25u, 0x43u, 0x89u, 0x11Du, 0x187u}) {
    const voks_test::Field gf(mask);
    const int q = gf.q();
    for (int code = 0; code < 12; ++code) {
      const int n = code % 3 == 0 ? q - 1 : 2 + static_cast<int>(rng() % static_cast<unsigned>(q - 2));
      const int k = 1 + static_cast<int>(rng() % static_cast<unsigned>(n - 1));
      const int fcr = static_cast<int>(rng() % static_cast<unsigned>(q - 1));
      SCOPED_TRACE(::testing::Message() << "mask " << mask << " n " << n << " k " << k << " fcr " << fcr);
      CodePair pair(gf, mask, n, k, fcr);
      ASSERT_TRUE(pair.ok());
      const int p = n - k;
      for (int word = 0; word < 25; ++word) {
        Bytes message(static_cast<std::size_t>(k));
        for (auto& b : message) b = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(q));
        const Bytes sent = pair.encodeHere(message);
        ASSERT_EQ(sent, pair.encodePeer(message));

        const int erasures = static_cast<int>(rng() % static_cast<unsigned>(p + 1));
        const int errors = static_cast<int>(rng() % static_cast<unsigned>((p - erasures) / 2 + 1));
        std::vector<int> positions(static_cast<std::size_t>(n));
        std::iota(positions.begin(), positions.end(), 0);
        std::shuffle(positions.begin(), positions.end(), rng);
        Bytes received = sent;
        for (int i = 0; i < errors + erasures; ++i) {
          const auto pos = static_cast<std::size_t>(positions[i]);
          const int flip = i < errors ? 1 + static_cast<int>(rng() % static_cast<unsigned>(q - 1))
                                      : static_cast<int>(rng() % static_cast<unsigned>(q));
          received[pos] = static_cast<std::uint8_t>(received[pos] ^ flip);
        }
        const std::vector<int> erased(positions.begin() + errors, positions.begin() + errors + erasures);

        Bytes byPeer = received;
        ASSERT_GE(pair.decodePeer(erased, byPeer), 0);
        for (bool euclid : {false, true}) {
          Bytes here = received;
          ASSERT_EQ(pair.decodeHere(euclid, erased, here), vokOk) << (euclid ? "Euclidean" : "Berlekamp-Massey");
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
