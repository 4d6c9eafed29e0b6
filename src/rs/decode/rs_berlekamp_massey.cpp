// Berlekamp-Massey with erasures: the register length starts at the number
// of erasures rho, and the length test 2L < j + rho counts them.
//
// B, the correction polynomial, is kept multiplied by x, so B(0) = 0 and
// every update Lambda + Delta B keeps Lambda(0) = 1. Its degree never exceeds
// p + 1, which the local storage holds for any p up to 254. Multiplying B by
// x moves the start of its coefficients one slot down in a store twice its
// size, so no iteration copies it.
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

// The correction polynomial B, never zero: its coefficients start at c, in
// a store that is zero above them up to the slots in use past its middle. c
// moves down by one for each product with x (at most p + 1 times), and back
// to the middle when B is reloaded.
struct Correction {
  std::uint8_t store[2 * kSlots];
  std::uint8_t* c;
  std::int32_t degree = 0;
  explicit Correction(std::int32_t slotsInUse) : c(store + kSlots) {
    std::memset(c, 0, static_cast<std::size_t>(slotsInUse));
  }
};

// dst := a + (alpha^logScale) b over slots 0..top, where top covers both
// degrees and dst's old one (every slot above is zero in all three).
void addScaled(Local& dst, const Local& a, const Correction& b, std::uint16_t logScale, const LogDomain& logs) {
  const std::int32_t top = std::max({a.degree, b.degree, dst.degree});
  for (std::int32_t i = 0; i <= top; ++i) dst.c[i] = a.c[i] ^ logs.mulByLog(b.c[i], logScale);
  dst.degree = polyTopDegree(dst.c, top);
}

// b := x b.
void shiftByX(Correction& b) {
  *--b.c = 0;
  b.degree += 1;
}

// b := (alpha^logScale) src, from the middle of the store again; the slots
// that the old B held above the new one's degree are cleared on the way.
void reload(Correction& b, const Local& src, std::uint16_t logScale, const LogDomain& logs) {
  std::uint8_t* middle = b.store + kSlots;
  const auto oldTop = static_cast<std::int32_t>(b.c + b.degree - middle);
  b.c = middle;
  const std::int32_t top = std::max(src.degree, oldTop);
  for (std::int32_t i = 0; i <= top; ++i) b.c[i] = logs.mulByLog(src.c[i], logScale);
  b.degree = src.degree;
}

// Delta = sum over i of Lambda_i S_(j-i).
std::uint8_t discrepancy(const Local& lambda, const std::uint16_t* logS, std::int32_t j, const LogDomain& logs) {
  std::uint8_t delta = 0;
  const std::int32_t top = std::min(lambda.degree, j);
  for (std::int32_t i = 0; i <= top; ++i) delta ^= logs.mulByLog(lambda.c[i], logS[j - i]);
  return delta;
}

// omega := lambda (1 + S) mod x^(p+1), normalised: each non-zero
// coefficient of lambda adds its multiple of 1 + S, cut at x^top.
void evaluator(PolyGF_8u& omega, const Local& lambda, const std::uint16_t* logS, std::int32_t sDegree,
               std::int32_t parity, const LogDomain& logs) {
  const std::int32_t top = std::min(lambda.degree + sDegree, parity);
  std::uint8_t* out = omega.coeffs;
  std::memset(out, 0, static_cast<std::size_t>(top) + 1);
  for (std::int32_t l = 0; l <= std::min(lambda.degree, top); ++l) {
    if (lambda.c[l] == 0) continue;
    const std::uint16_t logL = logs.log(lambda.c[l]);
    const std::int32_t last = std::min(l + sDegree, top);
    for (std::int32_t k = l; k <= last; ++k) out[k] ^= logs.exp(std::size_t{logL} + logS[k - l]);
  }
  omega.degree = polyTopDegree(out, top);
}

}  // namespace

void rsBerlekampMassey(PolyGF_8u& lambdaPoly, PolyGF_8u& omega, const PolyGF_8u& s, std::int32_t parity,
                       const LogDomain& logs, BerlekampMasseyObserver* observer) {
  const GFContext_8u* field = lambdaPoly.field;
  const std::int32_t rho = lambdaPoly.degree;
  const std::int32_t sDegree = s.degree;
  std::array<std::uint16_t, kSlots> logS;
  for (std::int32_t i = 0; i <= parity; ++i) logS[static_cast<std::size_t>(i)] = logs.log(i <= sDegree ? s.coeffs[i] : 0);
  Local slots[2] = {Local(parity + 2), Local(parity + 2)};
  Local* lambda = &slots[0];
  Local* candidate = &slots[1];
  Correction b(parity + 2);
  std::memcpy(lambda->c, lambdaPoly.coeffs, static_cast<std::size_t>(rho) + 1);
  lambda->degree = rho;
  std::memcpy(b.c, lambda->c, static_cast<std::size_t>(rho) + 1);
  b.degree = rho;
  shiftByX(b);
  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= parity; ++j) {
    const std::uint8_t delta = discrepancy(*lambda, logS.data(), j, logs);
    const bool lengthChanges = delta != 0 && 2 * length < j + rho;
    if (delta != 0) {
      addScaled(*candidate, *lambda, b, logs.log(delta), logs);
      if (lengthChanges) {
        reload(b, *lambda, logs.logInverse(delta), logs);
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
