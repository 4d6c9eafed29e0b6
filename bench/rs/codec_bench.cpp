// Encoding and decoding of a (255, 223) code over GF(2^8) (generator 0x11D,
// first root 1), beside libfec's char codec on the same words when it is
// installed. Decoding is measured on clean words, on words with 16 errors
// (the code's capability) and on words with 8 errors and 16 erasures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "voks.h"

#ifdef VOKS_HAVE_LIBFEC
extern "C" {
#include <fec.h>
}
#endif

namespace {

constexpr int kN = 255;
constexpr int kK = 223;
using Bytes = std::vector<std::uint8_t>;

struct Codec {
  Bytes field, encoder, decoder, encodeBuffer, decodeBuffer;
  Codec() {
    const std::uint8_t generator[9] = {1, 0, 1, 1, 1, 0, 0, 0, 1};
    std::int32_t size = 0;
    voksGFGetSize_8u(8, &size);
    field.resize(size_t(size));
    voksGFInit_8u(8, generator, gf());
    voksRSEncodeGetSize_8u(kN, kK, &size);
    encoder.resize(size_t(size));
    voksRSEncodeInit_8u(kN, kK, gf(), 1, enc());
    voksRSEncodeGetBufferSize_8u(enc(), &size);
    encodeBuffer.resize(size_t(size));
    voksRSDecodeGetSize_8u(kN, kK, &size);
    decoder.resize(size_t(size));
    voksRSDecodeInit_8u(kN, kK, gf(), 1, dec());
    std::int32_t bm = 0, ee = 0;
    voksRSDecodeBMGetBufferSize_8u(dec(), &bm);
    voksRSDecodeEEGetBufferSize_8u(dec(), &ee);
    decodeBuffer.resize(size_t(std::max(bm, ee)));
  }
  GFContext_8u* gf() { return reinterpret_cast<GFContext_8u*>(field.data()); }
  RSEncodeContext_8u* enc() { return reinterpret_cast<RSEncodeContext_8u*>(encoder.data()); }
  RSDecodeContext_8u* dec() { return reinterpret_cast<RSDecodeContext_8u*>(decoder.data()); }
};

Codec& codec() {
  static Codec c;
  return c;
}

// A sent codeword and a received word with the given damage.
struct Damaged {
  Bytes sent, received;
  std::vector<std::int32_t> erasures;
};

Damaged makeWord(int errors, int erasures) {
  std::mt19937 rng(42);
  Bytes message(kK);
  for (auto& b : message) b = std::uint8_t(rng());
  Damaged d{Bytes(kN), {}, {}};
  voksRSEncode_8u(message.data(), d.sent.data(), codec().enc(), codec().encodeBuffer.data());
  d.received = d.sent;
  std::vector<int> positions(kN);
  std::iota(positions.begin(), positions.end(), 0);
  std::shuffle(positions.begin(), positions.end(), rng);
  for (int i = 0; i < errors + erasures; ++i) d.received[size_t(positions[size_t(i)])] ^= std::uint8_t(1 + rng() % 255);
  d.erasures.assign(positions.begin() + errors, positions.begin() + errors + erasures);
  return d;
}

void BM_Encode(benchmark::State& state) {
  Bytes message(kK, 0x5A), codeword(kN);
  for (auto _ : state) {
    voksRSEncode_8u(message.data(), codeword.data(), codec().enc(), codec().encodeBuffer.data());
    benchmark::DoNotOptimize(codeword.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kK);
}
BENCHMARK(BM_Encode);

template <bool kEuclid>
void BM_Decode(benchmark::State& state) {
  const Damaged d = makeWord(int(state.range(0)), int(state.range(1)));
  Bytes word(kN);
  for (auto _ : state) {
    std::copy(d.received.begin(), d.received.end(), word.begin());
    const auto count = std::int32_t(d.erasures.size());
    const VokResult st = kEuclid ? voksRSDecodeEE_8u(d.erasures.data(), count, word.data(), codec().dec(),
                                                     codec().decodeBuffer.data())
                                 : voksRSDecodeBM_8u(d.erasures.data(), count, word.data(), codec().dec(),
                                                     codec().decodeBuffer.data());
    if (st != vokOk || word != d.sent) state.SkipWithError("not restored");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kN);
}
BENCHMARK(BM_Decode<false>)->Name("BM_DecodeBerlekampMassey")->Args({0, 0})->Args({16, 0})->Args({8, 16});
BENCHMARK(BM_Decode<true>)->Name("BM_DecodeEuclidean")->Args({0, 0})->Args({16, 0})->Args({8, 16});

#ifdef VOKS_HAVE_LIBFEC
void* peer() {
  static void* rs = init_rs_char(8, 0x11D, 0, 1, kN - kK, 0);
  return rs;
}

void BM_LibfecEncode(benchmark::State& state) {
  Bytes codeword(kN, 0x5A);
  for (auto _ : state) {
    encode_rs_char(peer(), codeword.data(), codeword.data() + kK);
    benchmark::DoNotOptimize(codeword.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kK);
}
BENCHMARK(BM_LibfecEncode);

void BM_LibfecDecode(benchmark::State& state) {
  const Damaged d = makeWord(int(state.range(0)), int(state.range(1)));
  Bytes word(kN);
  std::vector<int> positions(kN - kK + 1);
  for (auto _ : state) {
    std::copy(d.received.begin(), d.received.end(), word.begin());
    std::copy(d.erasures.begin(), d.erasures.end(), positions.begin());
    const int corrected = decode_rs_char(peer(), word.data(), positions.data(), int(d.erasures.size()));
    if (corrected < 0 || word != d.sent) state.SkipWithError("not restored");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kN);
}
BENCHMARK(BM_LibfecDecode)->Args({0, 0})->Args({16, 0})->Args({8, 16});
#endif

}  // namespace
