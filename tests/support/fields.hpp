// Owned contexts built through the public interface, for tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "voks.h"

namespace voks_test {

// A field context built from a generator mask (bit i = coefficient of x^i).
class Field {
 public:
  explicit Field(std::uint32_t mask);
  const GFContext_8u* get() const { return reinterpret_cast<const GFContext_8u*>(block_.data()); }
  operator const GFContext_8u*() const { return get(); }
  int m() const { return m_; }
  int q() const { return 1 << m_; }
  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const;
  std::uint8_t exp(int e) const;

 private:
  std::vector<std::uint8_t> block_;
  int m_ = 0;
};

// A polynomial object of a given maximal degree over a field.
class Poly {
 public:
  Poly(const GFContext_8u* field, int maxDegree);
  Poly(const GFContext_8u* field, int maxDegree, std::initializer_list<std::uint8_t> coeffs);
  Poly(const GFContext_8u* field, int maxDegree, const std::vector<std::uint8_t>& coeffs);
  PolyGF_8u* get() { return reinterpret_cast<PolyGF_8u*>(block_.data()); }
  const PolyGF_8u* get() const { return reinterpret_cast<const PolyGF_8u*>(block_.data()); }
  operator PolyGF_8u*() { return get(); }
  operator const PolyGF_8u*() const { return get(); }
  int degree() const;
  const GFContext_8u* field() const;
  // Coefficients 0..degree.
  std::vector<std::uint8_t> coeffs() const;
  // Writes raw bytes through the live reference, unchecked, and sets the degree.
  void setRaw(const std::vector<std::uint8_t>& coeffs);
  // The whole block, for checks that a failed call wrote nothing.
  const std::vector<std::uint8_t>& bytes() const { return block_; }

 private:
  std::vector<std::uint8_t> block_;
};

}  // namespace voks_test
