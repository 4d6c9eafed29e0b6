// Berlekamp-Massey with erasures: the register length starts at the number
// of erasures rho, and the length test 2L < j + rho counts them.
//
// B, the correction polynomial, is kept multiplied by x, so B(0) = 0 and
// every update Lambda + Delta B keeps Lambda(0) = 1. Its degree never exceeds
// p + 1, which the local storage holds for any p up to 254.
#include "rs/decode/rs_berlekamp_massey.hpp"

#include <algorithm>
#include <array>

namespace voks {
namespace {

constexpr std::int32_t kCorrectionSlots = 256;

std::uint8_t syndromeAt(const PolyGF_8u& s, std::int32_t j) { return j <= s.degree ? s.coeffs[j] : 0; }

// Delta = sum over i of Lambda_i S_(j-i).
std::uint8_t discrepancy(const PolyGF_8u& lambda, const PolyGF_8u& s, std::int32_t j) {
  const GFContext_8u& gf = *lambda.field;
  std::uint8_t delta = 0;
  for (std::int32_t i = 0; i <= lambda.degree; ++i) delta ^= gfMul(gf, lambda.coeffs[i], syndromeAt(s, j - i));
  return delta;
}

// dst := c src, normalised.
void scale(PolyGF_8u& dst, const PolyGF_8u& src, std::uint8_t c) {
  const GFContext_8u& gf = *src.field;
  for (std::int32_t i = 0; i <= src.degree; ++i) dst.coeffs[i] = gfMul(gf, c, src.coeffs[i]);
  dst.degree = src.degree;
  polyNormalise(dst);
}

// b := x b, normalised.
void shiftByX(PolyGF_8u& b) {
  for (std::int32_t i = b.degree; i >= 0; --i) b.coeffs[i + 1] = b.coeffs[i];
  b.coeffs[0] = 0;
  b.degree += 1;
  polyNormalise(b);
}

// omega := lambda (1 + S) mod x^(p+1), normalised.
void evaluator(PolyGF_8u& omega, const PolyGF_8u& lambda, const PolyGF_8u& s, std::int32_t parity) {
  const GFContext_8u& gf = *lambda.field;
  const std::int32_t top = std::min(lambda.degree + s.degree, parity);
  for (std::int32_t i = 0; i <= top; ++i) omega.coeffs[i] = 0;
  for (std::int32_t i = 0; i <= s.degree; ++i)
    for (std::int32_t l = 0; l <= lambda.degree && i + l <= top; ++l)
      omega.coeffs[i + l] ^= gfMul(gf, lambda.coeffs[l], s.coeffs[i]);
  omega.degree = top;
  polyNormalise(omega);
}

}  // namespace

void rsBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, const PolyGF_8u& s, std::int32_t parity,
                       BerlekampMasseyObserver* observer) {
  const GFContext_8u& gf = *lambda.field;
  const std::int32_t rho = lambda.degree;
  std::array<std::uint8_t, kCorrectionSlots> correctionSlots{};
  PolyGF_8u b = polyView(&gf, correctionSlots.data(), kCorrectionSlots, rho);
  for (std::int32_t i = 0; i <= rho; ++i) b.coeffs[i] = lambda.coeffs[i];
  shiftByX(b);
  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= parity; ++j) {
    const std::uint8_t delta = discrepancy(lambda, s, j);
    const bool lengthChanges = delta != 0 && 2 * length < j + rho;
    if (delta != 0) {
      scale(omega, b, delta);
      polyAddKernel(omega, lambda, omega);  // the candidate Lambda + Delta B
      if (lengthChanges) {
        scale(b, lambda, gfInv(gf, delta));
        length = j + rho - length;
      }
      polyCopyNormalised(omega, lambda);
    }
    shiftByX(b);
    if (observer != nullptr) observer->iterated({j, delta, lengthChanges, length, lambda, b});
  }
  evaluator(omega, lambda, s, parity);
}

}  // namespace voks
