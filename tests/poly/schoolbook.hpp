// Polynomials over GF(2^m) as plain coefficient vectors (lowest power
// first), computed with carry-less element products modulo the generator:
// an independent truth for the library's polynomial operations.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "support/binary_poly.hpp"

namespace voks_test {

using Coeffs = std::vector<std::uint8_t>;

class Schoolbook {
 public:
  explicit Schoolbook(std::uint32_t generator) : generator_(generator), q_(1 << binaryDegree(generator)) {}

  int q() const { return q_; }

  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const {
    return static_cast<std::uint8_t>(binaryMulMod(a, b, generator_));
  }

  std::uint8_t inverse(std::uint8_t a) const {
    for (int x = 1; x < q_; ++x)
      if (mul(a, static_cast<std::uint8_t>(x)) == 1) return static_cast<std::uint8_t>(x);
    return 0;
  }

  // Drops leading zero coefficients, keeping at least the constant term.
  static Coeffs trimmed(Coeffs p) {
    while (p.size() > 1 && p.back() == 0) p.pop_back();
    if (p.empty()) p.push_back(0);
    return p;
  }

  static bool isZero(const Coeffs& p) { return trimmed(p) == Coeffs{0}; }

  Coeffs sum(const Coeffs& a, const Coeffs& b) const {
    Coeffs s(std::max(a.size(), b.size()), 0);
    for (std::size_t i = 0; i < a.size(); ++i) s[i] ^= a[i];
    for (std::size_t i = 0; i < b.size(); ++i) s[i] ^= b[i];
    return trimmed(s);
  }

  Coeffs product(const Coeffs& a, const Coeffs& b) const {
    Coeffs p(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < b.size(); ++j) p[i + j] ^= mul(a[i], b[j]);
    return trimmed(p);
  }

  Coeffs scaled(const Coeffs& p, std::uint8_t c) const { return product(p, Coeffs{c}); }

  // Quotient and remainder, both trimmed; b must not be zero.
  std::pair<Coeffs, Coeffs> divide(const Coeffs& a, const Coeffs& b) const {
    Coeffs r = trimmed(a);
    const Coeffs d = trimmed(b);
    const std::size_t t = d.size() - 1;
    if (r.size() - 1 < t) return {Coeffs{0}, r};
    const std::uint8_t leadInverse = inverse(d.back());
    Coeffs quotient(r.size() - t, 0);
    for (std::size_t k = r.size() - 1; k + 1 > t; --k) {
      const std::uint8_t c = mul(r[k], leadInverse);
      quotient[k - t] = c;
      for (std::size_t i = 0; i <= t; ++i) r[k - t + i] ^= mul(c, d[i]);
    }
    r.resize(t == 0 ? 1 : t);
    return {trimmed(quotient), trimmed(r)};
  }

  // The monic greatest common divisor; zero when both are zero.
  Coeffs monicGcd(Coeffs a, Coeffs b) const {
    a = trimmed(a);
    b = trimmed(b);
    while (!isZero(b)) {
      Coeffs r = divide(a, b).second;
      a = b;
      b = r;
    }
    return isZero(a) ? a : scaled(a, inverse(a.back()));
  }

  // The sum of c_i x^i, with the powers of x built up one by one.
  std::uint8_t value(const Coeffs& p, std::uint8_t x) const {
    std::uint8_t v = 0;
    std::uint8_t power = 1;
    for (std::uint8_t c : p) {
      v ^= mul(c, power);
      power = mul(power, x);
    }
    return v;
  }

  // degree + 1 random coefficients below q; the leading one non-zero when asked.
  Coeffs random(std::mt19937& rng, int degree, bool nonZeroLead) const {
    Coeffs p(static_cast<std::size_t>(degree) + 1);
    for (auto& c : p) c = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(q_));
    if (nonZeroLead) p.back() = static_cast<std::uint8_t>(1 + rng() % static_cast<unsigned>(q_ - 1));
    return p;
  }

 private:
  std::uint32_t generator_;
  int q_;
};

}  // namespace voks_test
