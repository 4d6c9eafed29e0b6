// GF(2^m) computed bit by bit, with no tables: the independent truth the
// fuzz targets hold the library's results against.
#pragma once

#include <cstdint>

namespace voks_fuzz {

// Degree of a binary polynomial given as a mask (bit i = coefficient of x^i).
inline int maskDegree(std::uint32_t mask) { return mask == 0 ? -1 : 31 - __builtin_clz(mask); }

// a * b modulo the generator mask, shift and add.
inline std::uint32_t binaryMulMod(std::uint32_t a, std::uint32_t b, std::uint32_t generator) {
  const int m = maskDegree(generator);
  std::uint32_t product = 0;
  for (int bit = maskDegree(b); bit >= 0; --bit) {
    product <<= 1;
    if (product >> m & 1) product ^= generator;
    if (b >> bit & 1) product ^= a;
  }
  return product;
}

// The remainder of a binary polynomial modulo another, as masks.
inline std::uint32_t binaryMod(std::uint32_t a, std::uint32_t b) {
  const int t = maskDegree(b);
  for (int d = maskDegree(a); d >= t; --d)
    if (a >> d & 1) a ^= b << (d - t);
  return a;
}

// Irreducible over GF(2): degree >= 1 and no factor of degree 1..d/2.
inline bool binaryIrreducible(std::uint32_t f) {
  const int d = maskDegree(f);
  if (d < 1) return false;
  for (std::uint32_t g = 2; maskDegree(g) <= d / 2; ++g)
    if (binaryMod(f, g) == 0) return false;
  return true;
}

class ReferenceField {
 public:
  // The field of an irreducible generator mask, with the library's choice of
  // alpha: x when it has full order, else the smallest element that has
  // (1 for m = 1, the one non-zero element).
  explicit ReferenceField(std::uint32_t generator) : generator_(generator), m_(maskDegree(generator)) {
    if (m_ > 1 && hasFullOrder(2)) alpha_ = 2;
    else
      while (!hasFullOrder(alpha_)) ++alpha_;
  }
  int m() const { return m_; }
  int q() const { return 1 << m_; }
  std::uint8_t alpha() const { return static_cast<std::uint8_t>(alpha_); }

  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const {
    return static_cast<std::uint8_t>(binaryMulMod(a, b, generator_));
  }
  // a^e for e >= 0, by repeated multiplication (a^0 = 1, also for a = 0).
  std::uint8_t power(std::uint8_t a, std::int64_t e) const {
    std::uint8_t r = 1;
    for (std::int64_t i = 0; i < e; ++i) r = mul(r, a);
    return r;
  }
  // The multiplicative order of a non-zero element.
  int order(std::uint8_t a) const {
    int k = 1;
    for (std::uint8_t x = a; x != 1; x = mul(x, a)) ++k;
    return k;
  }
  std::uint8_t inverse(std::uint8_t a) const { return power(a, q() - 2); }

 private:
  bool hasFullOrder(std::uint32_t a) const { return order(static_cast<std::uint8_t>(a)) == q() - 1; }

  std::uint32_t generator_;
  int m_;
  std::uint32_t alpha_ = 1;
};

}  // namespace voks_fuzz
