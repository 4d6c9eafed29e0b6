/*
 * Wraps the library's field and polynomial contexts in byte vectors sized by its own queries.
 * Constructors throw when a call rejects its arguments, while field arithmetic reports failures
 * through gtest expectations. Polynomial accessors go through one reference call that hands out
 * the internal coefficients, degree and field.
 */
#include "support/fields.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <stdexcept>

namespace voks_test {

// The degree is the index of the mask's top bit: 0x11D has 23 leading zeros, giving m = 8.
Field::Field(std::uint32_t mask) : m_(31 - std::countl_zero(mask)) {
  std::int32_t size = 0;
  if (voksGFGetSize_8u(m_, &size) != vokOk) throw std::invalid_argument("field degree");
  block_.resize(static_cast<std::size_t>(size));
  std::vector<std::uint8_t> coeffs(static_cast<std::size_t>(m_) + 1);
  for (std::size_t i = 0; i < coeffs.size(); ++i) coeffs[i] = (mask >> i) & 1;
  if (voksGFInit_8u(m_, coeffs.data(), reinterpret_cast<GFContext_8u*>(block_.data())) != vokOk)
    throw std::invalid_argument("generator polynomial");
}

std::uint8_t Field::mul(std::uint8_t a, std::uint8_t b) const {
  std::uint8_t r = 0;
  EXPECT_EQ(voksGFMul_8u(a, b, &r, get()), vokOk);
  return r;
}

std::uint8_t Field::exp(int e) const {
  std::uint8_t r = 0;
  std::uint8_t alpha = 0;
  // Alpha is obtained as its own first power, then raised to e, so e isn't confined to a byte.
  EXPECT_EQ(voksGFExpAlpha_8u(1, &alpha, get()), vokOk);
  EXPECT_EQ(voksGFPow_8u(alpha, e, &r, get()), vokOk);
  return r;
}

Poly::Poly(const GFContext_8u* field, int maxDegree) {
  std::int32_t size = 0;
  if (voksPolyGFGetSize_8u(maxDegree, &size) != vokOk) throw std::invalid_argument("max degree");
  block_.assign(static_cast<std::size_t>(size), 0xA5);
  if (voksPolyGFInit_8u(field, maxDegree, get()) != vokOk) throw std::invalid_argument("poly init");
}

Poly::Poly(const GFContext_8u* field, int maxDegree, std::initializer_list<std::uint8_t> coeffs)
    : Poly(field, maxDegree, std::vector<std::uint8_t>(coeffs)) {}

Poly::Poly(const GFContext_8u* field, int maxDegree, const std::vector<std::uint8_t>& coeffs) : Poly(field, maxDegree) {
  if (voksPolyGFSetCoeffs_8u(coeffs.data(), static_cast<std::int32_t>(coeffs.size()) - 1, get()) != vokOk)
    throw std::invalid_argument("coefficients");
}

int Poly::degree() const {
  std::int32_t d = -1;
  // The reference call takes a non-const context, hence the cast; null skips the outputs not
  // wanted.
  voksPolyGFGetRef_8u(nullptr, &d, nullptr, const_cast<PolyGF_8u*>(get()));
  return d;
}

const GFContext_8u* Poly::field() const {
  const GFContext_8u* f = nullptr;
  voksPolyGFGetRef_8u(nullptr, nullptr, &f, const_cast<PolyGF_8u*>(get()));
  return f;
}

std::vector<std::uint8_t> Poly::coeffs() const {
  std::uint8_t* c = nullptr;
  std::int32_t d = 0;
  voksPolyGFGetRef_8u(&c, &d, nullptr, const_cast<PolyGF_8u*>(get()));
  return {c, c + d + 1};
}

// Sets the degree first, then writes through the internal pointer. No setter runs afterwards, so a
// zero leading coefficient stays in place and the degree remains coeffs.size() - 1.
void Poly::setRaw(const std::vector<std::uint8_t>& coeffs) {
  const auto degree = static_cast<std::int32_t>(coeffs.size()) - 1;
  if (voksPolyGFSetDegree_8u(0, get()) != vokOk || voksPolyGFSetDegree_8u(degree, get()) != vokOk)
    throw std::invalid_argument("degree");
  std::uint8_t* c = nullptr;
  voksPolyGFGetRef_8u(&c, nullptr, nullptr, get());
  for (std::size_t i = 0; i < coeffs.size(); ++i) c[i] = coeffs[i];
}

}  // namespace voks_test
