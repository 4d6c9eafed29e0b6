// An (n, k) Reed-Solomon code over the reference field: its roots
// r alpha^i, its generator polynomial, a systematic encoder by long division
// and a codeword test by evaluation at the roots, in the library's byte
// order (byte i is the coefficient of x^(n-1-i)).
#pragma once

#include <cstdint>
#include <vector>

#include "support/reference_field.hpp"

namespace voks_fuzz {

using Bytes = std::vector<std::uint8_t>;

class ReferenceCode {
 public:
  ReferenceCode(const ReferenceField& field, int n, int k, std::uint8_t firstRoot) : field_(field), n_(n), k_(k) {
    std::uint8_t root = firstRoot;
    generator_ = {1};  // highest power first
    for (int i = 0; i < n - k; ++i, root = field.mul(root, field.alpha())) {
      roots_.push_back(root);
      generator_.push_back(0);
      for (std::size_t j = generator_.size() - 1; j >= 1; --j) generator_[j] ^= field.mul(root, generator_[j - 1]);
    }
  }
  int n() const { return n_; }
  int k() const { return k_; }
  int parity() const { return n_ - k_; }

  // The message followed by the remainder of message(x) x^(n-k) modulo the
  // generator.
  Bytes encode(const std::uint8_t* message) const {
    Bytes work(message, message + k_);
    work.resize(static_cast<std::size_t>(n_), 0);
    for (int i = 0; i < k_; ++i) {
      const std::uint8_t c = work[static_cast<std::size_t>(i)];
      for (std::size_t j = 1; j < generator_.size(); ++j) work[static_cast<std::size_t>(i) + j] ^= field_.mul(c, generator_[j]);
    }
    std::copy(message, message + k_, work.begin());
    return work;
  }

  bool isCodeword(const std::uint8_t* word) const {
    for (const std::uint8_t z : roots_) {
      std::uint8_t value = 0;
      for (int i = 0; i < n_; ++i) value = field_.mul(value, z) ^ word[i];
      if (value != 0) return false;
    }
    return true;
  }

 private:
  const ReferenceField& field_;
  int n_, k_;
  Bytes roots_, generator_;
};

}  // namespace voks_fuzz
