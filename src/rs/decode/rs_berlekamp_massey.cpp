// Berlekamp-Massey with erasures: the register length starts at the number
// of erasures rho, and the length test 2L < j + rho counts them.
//
// B, the correction polynomial, is kept multiplied by x, so B(0) = 0 and
// every update Lambda + Delta B keeps Lambda(0) = 1. Its degree never exceeds
// p + 1, which the local storage holds for any p up to 254.
//
// Lambda, B and the candidate live in local arrays that are zero above
// their degrees, so the loops need no bounds tests per coefficient; the
// products come from the branch-free tables of LogDomain, with the
// syndromes' logarithms looked up once.
#include "rs/decode/rs_berlekamp_massey.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "rs/decode/rs_log_domain.hpp"

namespace voks {
namespace {

constexpr std::int32_t kSlots = 256;

// A polynomial in local storage, zero above its degree up to the slots in
// use (p + 2).
struct Local {
  std::uint8_t c[kSlots];
  std::int32_t degree = 0;
  explicit Local(std::int32_t slotsInUse) { std::memset(c, 0, static_cast<std::size_t>(slotsInUse)); }
};

// dst := a + (alpha^logScale) b over slots 0..top, where top covers both
// degrees and dst's old one (every slot above is zero in all three).
void addScaled(Local& dst, const Local& a, const Local& b, std::uint16_t logScale, const LogDomain& logs) {
  const std::int32_t top = std::max({a.degree, b.degree, dst.degree});
  for (std::int32_t i = 0; i <= top; ++i) dst.c[i] = a.c[i] ^ logs.mulByLog(b.c[i], logScale);
  dst.degree = polyTopDegree(dst.c, top);
}

// dst := (alpha^logScale) src, likewise.
void scale(Local& dst, const Local& src, std::uint16_t logScale, const LogDomain& logs) {
  const std::int32_t top = std::max(src.degree, dst.degree);
  for (std::int32_t i = 0; i <= top; ++i) dst.c[i] = logs.mulByLog(src.c[i], logScale);
  dst.degree = polyTopDegree(dst.c, top);
}

// b := x b, normalised.
void shiftByX(Local& b) {
  std::memmove(b.c + 1, b.c, static_cast<std::size_t>(b.degree) + 1);
  b.c[0] = 0;
  b.degree = polyTopDegree(b.c, b.degree + 1);
}

// Delta = sum over i of Lambda_i S_(j-i).
std::uint8_t discrepancy(const Local& lambda, const std::uint16_t* logS, std::int32_t j, const LogDomain& logs) {
  std::uint8_t delta = 0;
  const std::int32_t top = std::min(lambda.degree, j);
  for (std::int32_t i = 0; i <= top; ++i) delta ^= logs.mulByLog(lambda.c[i], logS[j - i]);
  return delta;
}

// omega := lambda (1 + S) mod x^(p+1), normalised, one output coefficient
// at a time.
void evaluator(PolyGF_8u& omega, const Local& lambda, const std::uint16_t* logS, std::int32_t sDegree,
               std::int32_t parity, const LogDomain& logs) {
  const std::int32_t top = std::min(lambda.degree + sDegree, parity);
  std::uint8_t* out = omega.coeffs;
  for (std::int32_t k = 0; k <= top; ++k) {
    std::uint8_t sum = 0;
    for (std::int32_t l = std::max(0, k - sDegree); l <= std::min(k, lambda.degree); ++l)
      sum ^= logs.mulByLog(lambda.c[l], logS[k - l]);
    out[k] = sum;
  }
  omega.degree = polyTopDegree(out, top);
}

}  // namespace

void rsBerlekampMassey(PolyGF_8u& lambdaPoly, PolyGF_8u& omega, const PolyGF_8u& s, std::int32_t parity,
                       BerlekampMasseyObserver* observer) {
  const GFContext_8u* field = lambdaPoly.field;
  const LogDomain logs(*field);
  const std::int32_t rho = lambdaPoly.degree;
  const std::int32_t sDegree = s.degree;
  std::array<std::uint16_t, kSlots> logS;
  for (std::int32_t i = 0; i <= parity; ++i) logS[static_cast<std::size_t>(i)] = logs.log(i <= sDegree ? s.coeffs[i] : 0);
  Local slots[3] = {Local(parity + 2), Local(parity + 2), Local(parity + 2)};
  Local* lambda = &slots[0];
  Local* candidate = &slots[1];
  Local& b = slots[2];
  std::memcpy(lambda->c, lambdaPoly.coeffs, static_cast<std::size_t>(rho) + 1);
  lambda->degree = rho;
  std::memcpy(b.c, lambda->c, static_cast<std::size_t>(rho) + 1);
  b.degree = polyTopDegree(b.c, rho);
  shiftByX(b);
  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= parity; ++j) {
    const std::uint8_t delta = discrepancy(*lambda, logS.data(), j, logs);
    const bool lengthChanges = delta != 0 && 2 * length < j + rho;
    if (delta != 0) {
      addScaled(*candidate, *lambda, b, logs.log(delta), logs);
      if (lengthChanges) {
        scale(b, *lambda, logs.logInverse(delta), logs);
        length = j + rho - length;
      }
      std::swap(lambda, candidate);
    }
    shiftByX(b);
    if (observer != nullptr) {
      const PolyGF_8u lambdaView = polyView(field, lambda->c, kSlots, lambda->degree);
      const PolyGF_8u bView = polyView(field, b.c, kSlots, b.degree);
      observer->iterated({j, delta, lengthChanges, length, lambdaView, bView});
    }
  }
  std::memcpy(lambdaPoly.coeffs, lambda->c, static_cast<std::size_t>(lambda->degree) + 1);
  lambdaPoly.degree = lambda->degree;
  evaluator(omega, *lambda, logS.data(), sDegree, parity, logs);
}

}  // namespace voks
