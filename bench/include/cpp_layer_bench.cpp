// The C++ layer of voks.hpp beside the C calls it wraps, on the same
// (255, 223) code over GF(2^8) (0x11D, fcr 0) and the same words: encode and
// decode should cost the same through either; correct adds one copy of the
// word and its comparison eight bytes at a time, which should stay below a
// tenth of the decoding with 8 errors.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "voks.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kN = 255, kK = 223;

// received starts empty and gets its 255 bytes when words() copies sent into it.
struct Words {
  Bytes message = Bytes(kK), sent = Bytes(kN), received;
};

// A codeword with 8 errors, within the code's 16-error capability.
const Words& words(const voks::Encoder& encoder) {
  static const Words w = [&] {
    Words made;
    for (int i = 0; i < kK; ++i) made.message[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 31 + 7);
    (void)encoder.encode(made.message, made.sent);
    made.received = made.sent;
    for (int i = 0; i < 8; ++i) made.received[static_cast<std::size_t>(i * 29 + 3)] ^= 0xA5;
    return made;
  }();
  return w;
}

// The same code set up through the C interface alone.
class CCodec {
 public:
  // Both contexts take the same steps in this order: ask for the size, allocate, initialise in
  // place, then ask the initialised context how large a work buffer it needs.
  explicit CCodec(const GFContext_8u* gf) {
    std::int32_t size = 0;
    voksRSEncodeGetSize_8u(kN, kK, &size);
    encoder_.resize(static_cast<std::size_t>(size));
    voksRSEncodeInit_8u(kN, kK, gf, 1, encoder());
    voksRSEncodeGetBufferSize_8u(encoder(), &size);
    encodeBuffer_.resize(static_cast<std::size_t>(size));
    voksRSDecodeGetSize_8u(kN, kK, &size);
    decoder_.resize(static_cast<std::size_t>(size));
    voksRSDecodeInit_8u(kN, kK, gf, 1, decoder());
    voksRSDecodeBMGetBufferSize_8u(decoder(), &size);
    decodeBuffer_.resize(static_cast<std::size_t>(size));
  }
  VokResult encode(const std::uint8_t* message, std::uint8_t* codeword) {
    return voksRSEncode_8u(message, codeword, encoder(), encodeBuffer_.data());
  }
  VokResult decode(std::uint8_t* word) { return voksRSDecodeBM_8u(nullptr, 0, word, decoder(), decodeBuffer_.data()); }

 private:
  RSEncodeContext_8u* encoder() { return reinterpret_cast<RSEncodeContext_8u*>(encoder_.data()); }
  RSDecodeContext_8u* decoder() { return reinterpret_cast<RSDecodeContext_8u*>(decoder_.data()); }
  Bytes encoder_, encodeBuffer_, decoder_, decodeBuffer_;
};

struct Codec {
  voks::Field field{0x11D};
  voks::Encoder encoder{field, kN, kK, voks::FirstRoot(1)};
  voks::Decoder decoder{field, kN, kK, voks::FirstRoot(1)};
  CCodec plain{field.context()};
};

Codec& codec() {
  static Codec c;
  return c;
}

enum class Through { C, Cpp, CppCorrect };

// The codec and the words are fetched before the loop, which keeps their set-up out of the
// measured time.
void encode(benchmark::State& state, Through through) {
  Codec& c = codec();
  const Words& w = words(c.encoder);
  Bytes codeword(kN);
  for (auto _ : state) {
    if (through == Through::C)
      c.plain.encode(w.message.data(), codeword.data());
    else
      (void)c.encoder.encode(w.message, codeword);
    benchmark::DoNotOptimize(codeword.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kN);
}

void decode(benchmark::State& state, Through through) {
  Codec& c = codec();
  const Words& w = words(c.encoder);
  Bytes word(kN);
  for (auto _ : state) {
    word = w.received;
    if (through == Through::CppCorrect) {
      const voks::Correction result = c.decoder.correct(word);
      if (!result.status || result.errorCount() != 8) state.SkipWithError("not corrected");
      benchmark::DoNotOptimize(result.positions.data());
    } else {
      const voks::Status status =
          through == Through::C ? voks::Status(c.plain.decode(word.data())) : c.decoder.decode(word);
      if (!status) state.SkipWithError("not decoded");
    }
    benchmark::DoNotOptimize(word.data());
  }
  if (word != w.sent) state.SkipWithError("not restored");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kN);
}

BENCHMARK_CAPTURE(encode, C, Through::C)->Name("encode/C");
BENCHMARK_CAPTURE(encode, Cpp, Through::Cpp)->Name("encode/C++");
BENCHMARK_CAPTURE(decode, C, Through::C)->Name("decode/8 errors/C");
BENCHMARK_CAPTURE(decode, Cpp, Through::Cpp)->Name("decode/8 errors/C++ decode");
BENCHMARK_CAPTURE(decode, CppCorrect, Through::CppCorrect)->Name("decode/8 errors/C++ correct");

}  // namespace
