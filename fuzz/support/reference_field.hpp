// GF(2^m) computed bit by bit, with no tables: the independent truth the
// fuzz targets hold the library's results against (on the binary-polynomial
// helpers of the tests).
#pragma once

#include <cstdint>

#include "support/binary_poly.hpp"

namespace voks_fuzz {

class ReferenceField {
 public:
  // The field of an irreducible generator mask, with the library's choice of
  // alpha: x when it has full order, else the smallest element that has
  // (1 for m = 1, the one non-zero element).
  explicit ReferenceField(std::uint32_t generator)
      : generator_(generator), m_(voks_test::binaryDegree(generator)) {
    if (m_ > 1 && hasFullOrder(2)) alpha_ = 2;
    else
      while (!hasFullOrder(alpha_)) ++alpha_;
  }
  int m() const { return m_; }
  int q() const { return 1 << m_; }
  std::uint8_t alpha() const { return static_cast<std::uint8_t>(alpha_); }

  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const {
    return static_cast<std::uint8_t>(voks_test::binaryMulMod(a, b, generator_));
  }
  // a^e for e >= 0, by repeated multiplication (a^0 = 1, also for a = 0).
  std::uint8_t power(std::uint8_t a, std::int64_t e) const {
    std::uint8_t r = 1;
    for (std::int64_t i = 0; i < e; ++i) r = mul(r, a);
    return r;
  }
  std::uint8_t inverse(std::uint8_t a) const { return power(a, q() - 2); }

 private:
  bool hasFullOrder(std::uint32_t a) const {
    return static_cast<int>(voks_test::binaryOrder(a, generator_)) == q() - 1;
  }

  std::uint32_t generator_;
  int m_;
  std::uint32_t alpha_ = 1;
};

}  // namespace voks_fuzz
