// Sum and product kernels, shared by the exported arithmetic and the
// irreducibility and primitivity tests.
#include <algorithm>
#include <cstring>

#include "poly/poly_object.hpp"

namespace voks {

void polyAddKernel(PolyGF_8u& dst, const PolyGF_8u& a, const PolyGF_8u& b) {
  const PolyGF_8u& longer = a.degree >= b.degree ? a : b;
  const std::int32_t common = std::min(a.degree, b.degree);
  for (std::int32_t i = 0; i <= common; ++i) dst.coeffs[i] = a.coeffs[i] ^ b.coeffs[i];
  for (std::int32_t i = common + 1; i <= longer.degree; ++i) dst.coeffs[i] = longer.coeffs[i];
  dst.degree = longer.degree;
  polyNormalise(dst);
}

// From the top coefficient down, so that every old coefficient is read
// before its slot is overwritten.
void polyMulLinearKernel(PolyGF_8u& p, std::uint8_t c0, std::uint8_t c1) {
  const GFContext_8u& gf = *p.field;
  const std::int32_t d = p.degree;
  p.coeffs[d + 1] = gfMul(gf, p.coeffs[d], c1);
  for (std::int32_t i = d; i >= 1; --i) p.coeffs[i] = gfMul(gf, p.coeffs[i], c0) ^ gfMul(gf, p.coeffs[i - 1], c1);
  p.coeffs[0] = gfMul(gf, p.coeffs[0], c0);
  p.degree = d + 1;
  polyNormalise(p);
}

void polyMulKernel(PolyGF_8u& dst, const PolyGF_8u& a, const PolyGF_8u& b) {
  const GFContext_8u& gf = *a.field;
  const std::int32_t degree = a.degree + b.degree;
  std::memset(dst.coeffs, 0, static_cast<std::size_t>(degree) + 1);
  for (std::int32_t j = 0; j <= b.degree; ++j) {
    const std::uint8_t bj = b.coeffs[j];
    if (bj == 0) continue;
    for (std::int32_t i = 0; i <= a.degree; ++i) dst.coeffs[i + j] ^= gfMul(gf, a.coeffs[i], bj);
  }
  dst.degree = degree;
  polyNormalise(dst);
}

}  // namespace voks
