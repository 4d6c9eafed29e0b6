// CCSDS's (255, 223) code (roots alpha^(11 j), symbols in the dual basis)
// beside the plain code of the same field and fcr with prim 1, and beside
// libfec's CCSDS codec, on the same words: a clean word, one with 16 errors
// (the radius) and the encoding. The CCSDS code runs the plain code of the
// field of alpha^11's minimal polynomial behind one table look-up per byte
// each way, so the gap to the plain code is that map's cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "voks.hpp"

#ifdef VOKS_HAVE_LIBFEC
extern "C" {
#include <fec.h>
}
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kN = 255, kK = 223;

enum class Codec { Plain, Ccsds, Libfec };

const voks::SpacedCode& codeOf(Codec codec) {
  static const voks::SpacedCode plain{{.fieldMask = 0x187, .fcr = 112}, kN, kK};
  static const voks::SpacedCode ccsds = voks::ccsdsCode();
  return codec == Codec::Plain ? plain : ccsds;
}

struct Coders {
  explicit Coders(Codec codec) : encoder(codeOf(codec)), decoder(codeOf(codec)) {
    for (int i = 0; i < kK; ++i) message[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 31 + 7);
    (void)encoder.encode(message, sent);
  }
  voks::SpacedEncoder encoder;
  voks::SpacedDecoder decoder;
  Bytes message = Bytes(kK), sent = Bytes(kN);
};

Coders& coders(Codec codec) {
  static Coders plain(Codec::Plain), ccsds(Codec::Ccsds);
  return codec == Codec::Plain ? plain : ccsds;
}

void encode(benchmark::State& state, Codec codec) {
  Coders& c = coders(codec == Codec::Libfec ? Codec::Ccsds : codec);
  Bytes codeword(kN);
  for (auto _ : state) {
    if (codec == Codec::Libfec) {
#ifdef VOKS_HAVE_LIBFEC
      encode_rs_ccsds(c.message.data(), codeword.data() + kK, 0);
#endif
    } else {
      (void)c.encoder.encode(c.message, codeword);
    }
    benchmark::DoNotOptimize(codeword.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kN);
}

void decode(benchmark::State& state, Codec codec, int errors) {
  Coders& c = coders(codec == Codec::Libfec ? Codec::Ccsds : codec);
  Bytes received = c.sent, word(kN);
  for (int i = 0; i < errors; ++i) received[static_cast<std::size_t>(i * 15 + 4)] ^= 0xA5;
  for (auto _ : state) {
    word = received;
    if (codec == Codec::Libfec) {
#ifdef VOKS_HAVE_LIBFEC
      benchmark::DoNotOptimize(decode_rs_ccsds(word.data(), nullptr, 0, 0));
#endif
    } else if (!c.decoder.decode(word)) {
      state.SkipWithError("not decoded");
    }
    benchmark::DoNotOptimize(word.data());
  }
  if (word != c.sent) state.SkipWithError("not restored");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kN);
}

BENCHMARK_CAPTURE(encode, plain, Codec::Plain)->Name("encode/plain (255,223)");
BENCHMARK_CAPTURE(encode, ccsds, Codec::Ccsds)->Name("encode/CCSDS");
BENCHMARK_CAPTURE(decode, plainClean, Codec::Plain, 0)->Name("decode/clean/plain (255,223)");
BENCHMARK_CAPTURE(decode, ccsdsClean, Codec::Ccsds, 0)->Name("decode/clean/CCSDS");
BENCHMARK_CAPTURE(decode, plainErrors, Codec::Plain, 16)->Name("decode/16 errors/plain (255,223)");
BENCHMARK_CAPTURE(decode, ccsdsErrors, Codec::Ccsds, 16)->Name("decode/16 errors/CCSDS");
#ifdef VOKS_HAVE_LIBFEC
BENCHMARK_CAPTURE(encode, libfec, Codec::Libfec)->Name("encode/CCSDS libfec");
BENCHMARK_CAPTURE(decode, libfecClean, Codec::Libfec, 0)->Name("decode/clean/CCSDS libfec");
BENCHMARK_CAPTURE(decode, libfecErrors, Codec::Libfec, 16)->Name("decode/16 errors/CCSDS libfec");
#endif

}  // namespace
