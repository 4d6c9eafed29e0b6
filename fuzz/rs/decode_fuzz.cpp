// Decoders on arbitrary input: any code over any field size, any erasure
// count and entries, any word bytes (also those not below q). A call may
// refuse its arguments, but a success must leave a codeword (the systematic
// encoder reproduces it from its first k bytes), a decoding failure must
// leave the word as received, and decoding inside the work buffer must give
// the same status and bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "voks.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kMasks[] = {0x7, 0xB, 0x13, 0x1F, 0x25, 0x43, 0x89, 0x11D, 0x11B, 0x187};

// Reads the fuzzer's bytes front to back, zero once they run out.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::int32_t word() {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
    return static_cast<std::int32_t>(w);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, pos_ = 0;
};

template <typename Query>
Bytes blockOfSize(Query query) {
  std::int32_t size = 0;
  if (query(&size) != vokOk) std::abort();
  return Bytes(static_cast<std::size_t>(size));
}

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::uint32_t mask = kMasks[in.byte() % std::size(kMasks)];
  const int m = 31 - __builtin_clz(mask);
  const int q = 1 << m;
  const int n = 2 + in.byte() % (q - 2);
  const int k = 1 + in.byte() % (n - 1);
  const auto root = static_cast<std::uint8_t>(1 + in.byte() % (q - 1));

  Bytes field = blockOfSize([m](std::int32_t* s) { return voksGFGetSize_8u(m, s); });
  std::uint8_t generator[9] = {};
  for (int i = 0; i <= m; ++i) generator[i] = (mask >> i) & 1;
  auto* gf = reinterpret_cast<GFContext_8u*>(field.data());
  require(voksGFInit_8u(m, generator, gf) == vokOk);
  Bytes encoder = blockOfSize([n, k](std::int32_t* s) { return voksRSEncodeGetSize_8u(n, k, s); });
  Bytes decoder = blockOfSize([n, k](std::int32_t* s) { return voksRSDecodeGetSize_8u(n, k, s); });
  auto* enc = reinterpret_cast<RSEncodeContext_8u*>(encoder.data());
  auto* dec = reinterpret_cast<RSDecodeContext_8u*>(decoder.data());
  require(voksRSEncodeInit_8u(n, k, gf, root, enc) == vokOk);
  require(voksRSDecodeInit_8u(n, k, gf, root, dec) == vokOk);
  Bytes encodeBuffer = blockOfSize([enc](std::int32_t* s) { return voksRSEncodeGetBufferSize_8u(enc, s); });

  // Erasure count and entries: small values mostly, raw words sometimes.
  const std::uint8_t shape = in.byte();
  const std::int32_t count = shape & 0x80 ? in.word() : shape % (n - k + 2);
  std::vector<std::int32_t> erasures(static_cast<std::size_t>(std::clamp(count, 0, n - k + 1)));
  for (auto& e : erasures) e = shape & 0x40 ? in.word() : in.byte() % n;
  Bytes received(static_cast<std::size_t>(n));
  for (auto& b : received) b = shape & 0x20 ? in.byte() : static_cast<std::uint8_t>(in.byte() % q);

  for (const bool euclid : {false, true}) {
    const auto decode = [&](std::uint8_t* word, std::uint8_t* buffer) {
      return euclid ? voksRSDecodeEE_8u(erasures.data(), count, word, dec, buffer)
                    : voksRSDecodeBM_8u(erasures.data(), count, word, dec, buffer);
    };
    Bytes buffer = blockOfSize([&](std::int32_t* s) {
      return euclid ? voksRSDecodeEEGetBufferSize_8u(dec, s) : voksRSDecodeBMGetBufferSize_8u(dec, s);
    });
    Bytes word = received;
    const VokResult status = decode(word.data(), buffer.data());
    require(status == vokOk || status == vokErrDecodeFail || status == vokErrBadArg || status == vokErrOutOfRange);
    if (status == vokOk) {
      Bytes again(static_cast<std::size_t>(n));
      require(voksRSEncode_8u(word.data(), again.data(), enc, encodeBuffer.data()) == vokOk);
      require(again == word);
    } else {
      require(word == received);
    }
    std::copy(received.begin(), received.end(), buffer.begin());
    require(decode(buffer.data(), buffer.data()) == status);
    require(std::equal(word.begin(), word.end(), buffer.begin()));
  }
  return 0;
}
