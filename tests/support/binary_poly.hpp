// Binary polynomials as bit masks (bit i = coefficient of x^i), computed
// with plain integer operations: an independent truth for the library's
// irreducibility, primitivity and field-construction results.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace voks_test {

// The coefficients 0..degree of a mask, lowest power first.
inline std::vector<std::uint8_t> binaryCoefficients(std::uint64_t mask, int degree) {
  std::vector<std::uint8_t> c(static_cast<std::size_t>(degree) + 1);
  for (int i = 0; i <= degree; ++i) c[static_cast<std::size_t>(i)] = (mask >> i) & 1;
  return c;
}

inline int binaryDegree(std::uint64_t p) { return p == 0 ? -1 : 63 - std::countl_zero(p); }

inline std::uint64_t binaryMod(std::uint64_t a, std::uint64_t b) {
  const int db = binaryDegree(b);
  for (int da = binaryDegree(a); da >= db; da = binaryDegree(a)) a ^= b << (da - db);
  return a;
}

// a * b mod f for a, b of degree below deg f <= 31.
inline std::uint64_t binaryMulMod(std::uint64_t a, std::uint64_t b, std::uint64_t f) {
  std::uint64_t product = 0;
  for (int i = 0; i <= binaryDegree(b); ++i)
    if ((b >> i) & 1) product ^= a << i;
  return binaryMod(product, f);
}

// Irreducible over GF(2): no divisor of degree 1..deg/2 (trial division).
inline bool binaryIsIrreducible(std::uint64_t f) {
  const int d = binaryDegree(f);
  if (d < 1) return false;
  for (std::uint64_t g = 2; binaryDegree(g) <= d / 2; ++g)
    if (binaryMod(f, g) == 0) return false;
  return true;
}

// Multiplicative order of the element e modulo f (e non-zero, f irreducible).
inline std::uint64_t binaryOrder(std::uint64_t e, std::uint64_t f) {
  std::uint64_t power = e;
  std::uint64_t order = 1;
  while (power != 1) {
    power = binaryMulMod(power, e, f);
    ++order;
  }
  return order;
}

}  // namespace voks_test
