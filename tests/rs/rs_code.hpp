// An (n, k) Reed-Solomon code for tests: owned encoder and decoder contexts
// and work buffers of exactly the reported sizes, built through the public
// interface, and an independent codeword test.
#pragma once

#include <cstdint>
#include <vector>

#include "support/fields.hpp"
#include "voks.h"

namespace voks_test {

using Bytes = std::vector<std::uint8_t>;
using Erasures = std::vector<std::int32_t>;

enum class Decoder { BerlekampMassey, Euclid };
inline constexpr Decoder kBothDecoders[] = {Decoder::BerlekampMassey, Decoder::Euclid};
const char* decoderName(Decoder decoder);

class Code {
 public:
  Code(const Field& field, int n, int k, std::uint8_t firstRoot);
  int n() const { return n_; }
  int k() const { return k_; }
  int parity() const { return n_ - k_; }
  const Field& field() const { return field_; }
  RSEncodeContext_8u* encoder() { return reinterpret_cast<RSEncodeContext_8u*>(encoder_.data()); }
  RSDecodeContext_8u* decoder() { return reinterpret_cast<RSDecodeContext_8u*>(decoder_.data()); }

  Bytes encode(const Bytes& message);
  // Decodes word in its own array, with the decoder's own work buffer.
  VokResult decode(Decoder decoder, const Erasures& erasures, Bytes& word);
  // Decodes word placed at the start of the work buffer, passed as both.
  VokResult decodeInPlace(Decoder decoder, const Erasures& erasures, Bytes& word);
  Bytes& buffer(Decoder decoder) { return decoder == Decoder::Euclid ? euclidBuffer_ : bmBuffer_; }

  // True when the word vanishes at every root r alpha^i, by Horner's rule on
  // the field's element operations.
  bool isCodeword(const Bytes& word) const;

 private:
  VokResult call(Decoder decoder, const Erasures& erasures, std::uint8_t* word);

  const Field& field_;
  int n_, k_;
  std::vector<std::uint8_t> roots_;
  Bytes encoder_, decoder_, encodeBuffer_, bmBuffer_, euclidBuffer_;
};

}  // namespace voks_test
