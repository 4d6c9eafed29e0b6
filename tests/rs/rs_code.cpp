/*
 * Builds Reed-Solomon encoder and decoder contexts through the public calls and runs both decoders
 * on test words. The constructor sizes and initialises the contexts, then sizes the work buffers
 * from them and lists the code's roots. Each decode goes through one dispatcher that pairs the
 * decoder with its own buffer, while the codeword check uses only field arithmetic and those
 * roots.
 */
#include "rs/rs_code.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace voks_test {

const char* decoderName(Decoder decoder) { return decoder == Decoder::Euclid ? "Euclidean" : "Berlekamp-Massey"; }

namespace {

// A block of the size a query reports.
template <typename Query>
Bytes blockOfSize(Query query) {
  std::int32_t size = 0;
  if (query(&size) != vokOk) throw std::invalid_argument("size query");
  // The non-zero fill means initialisation can't lean on zeroed memory.
  return Bytes(static_cast<std::size_t>(size), 0xA5);
}

}  // namespace

Code::Code(const Field& field, int n, int k, std::uint8_t firstRoot) : field_(field), n_(n), k_(k) {
  encoder_ = blockOfSize([&](std::int32_t* size) { return voksRSEncodeGetSize_8u(n, k, size); });
  decoder_ = blockOfSize([&](std::int32_t* size) { return voksRSDecodeGetSize_8u(n, k, size); });
  if (voksRSEncodeInit_8u(n, k, field, firstRoot, encoder()) != vokOk ||
      voksRSDecodeInit_8u(n, k, field, firstRoot, decoder()) != vokOk)
    throw std::invalid_argument("code parameters");
  // The buffer queries read the contexts, so they must follow successful initialisation.
  encodeBuffer_ = blockOfSize([this](std::int32_t* size) { return voksRSEncodeGetBufferSize_8u(encoder(), size); });
  bmBuffer_ = blockOfSize([this](std::int32_t* size) { return voksRSDecodeBMGetBufferSize_8u(decoder(), size); });
  euclidBuffer_ = blockOfSize([this](std::int32_t* size) { return voksRSDecodeEEGetBufferSize_8u(decoder(), size); });
  std::uint8_t root = firstRoot;
  // The root advances after each push: with n - k = 2 the list is firstRoot, firstRoot * alpha.
  for (int i = 0; i < n - k; ++i, root = field.mul(root, field.exp(1))) roots_.push_back(root);
}

Bytes Code::encode(const Bytes& message) {
  Bytes codeword(static_cast<std::size_t>(n_));
  EXPECT_EQ(voksRSEncode_8u(message.data(), codeword.data(), encoder(), encodeBuffer_.data()), vokOk);
  return codeword;
}

VokResult Code::call(Decoder decoder, const Erasures& erasures, std::uint8_t* word) {
  // An empty list is passed as null with count zero.
  const std::int32_t* list = erasures.empty() ? nullptr : erasures.data();
  const auto count = static_cast<std::int32_t>(erasures.size());
  std::uint8_t* work = buffer(decoder).data();
  return decoder == Decoder::Euclid ? voksRSDecodeEE_8u(list, count, word, this->decoder(), work)
                                    : voksRSDecodeBM_8u(list, count, word, this->decoder(), work);
}

VokResult Code::decode(Decoder decoder, const Erasures& erasures, Bytes& word) {
  return call(decoder, erasures, word.data());
}

VokResult Code::decodeInPlace(Decoder decoder, const Erasures& erasures, Bytes& word) {
  Bytes& work = buffer(decoder);
  // The buffer must hold at least word.size() bytes; afterwards the word is copied back whatever
  // the status.
  std::copy(word.begin(), word.end(), work.begin());
  const VokResult status = call(decoder, erasures, work.data());
  std::copy_n(work.begin(), word.size(), word.begin());
  return status;
}

bool Code::isCodeword(const Bytes& word) const {
  // The all-zero word passes, and with n = k there are no roots, so every word does.
  for (const std::uint8_t z : roots_) {
    std::uint8_t value = 0;
    for (const std::uint8_t symbol : word) value = field_.mul(value, z) ^ symbol;
    if (value != 0) return false;
  }
  return true;
}

}  // namespace voks_test
