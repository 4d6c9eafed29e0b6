// Long division: the library's one remainder routine and one division.
//
// The remainder register lives in the remainder's own slots: for a divisor of
// degree t it holds the t highest coefficients of the partial remainder.
// Each step shifts it up by one place, brings in the next dividend
// coefficient and subtracts c * b; the cancelled top term is never stored.
#include "frame/context_id.hpp"
#include "poly/poly_object.hpp"

namespace voks {
namespace {

// Multiplier for dividing by the lead coefficient (a zero lead counts as 1).
struct LeadDivisor {
  const GFContext_8u& gf;
  std::uint8_t lead;
  std::uint8_t quotientDigit(std::uint8_t top) const { return lead == 0 ? top : gfDiv(gf, top, lead); }
};

// Runs the long division for 1 <= deg b <= deg a, calling emit(j, digit) for
// the quotient digits from the top down; leaves the remainder in r.
template <typename Emit>
void longDivide(PolyGF_8u& r, const PolyGF_8u& a, const PolyGF_8u& b, Emit emit) {
  const GFContext_8u& gf = *a.field;
  const std::int32_t n = a.degree;
  const std::int32_t t = b.degree;
  const LeadDivisor lead{gf, b.coeffs[t]};
  std::uint8_t* reg = r.coeffs;
  for (std::int32_t i = 0; i < t; ++i) reg[i] = a.coeffs[n - t + 1 + i];
  for (std::int32_t k = n; k >= t; --k) {
    const std::uint8_t c = lead.quotientDigit(reg[t - 1]);
    if (c == 0) {
      for (std::int32_t i = t - 1; i >= 1; --i) reg[i] = reg[i - 1];
      reg[0] = a.coeffs[k - t];
    } else {
      const std::uint32_t logC = gf.logTable[c];
      for (std::int32_t i = t - 1; i >= 1; --i) reg[i] = reg[i - 1] ^ gfMulByLog(gf, b.coeffs[i], logC);
      reg[0] = a.coeffs[k - t] ^ gfMulByLog(gf, b.coeffs[0], logC);
    }
    emit(k - t, c);
  }
  r.degree = t - 1;
  polyNormalise(r);
}

void copyAsStored(PolyGF_8u& r, const PolyGF_8u& a) {
  for (std::int32_t i = 0; i <= a.degree; ++i) r.coeffs[i] = a.coeffs[i];
  r.degree = a.degree;
}

}  // namespace

void polyModKernel(PolyGF_8u& r, const PolyGF_8u& a, const PolyGF_8u& b) {
  if (b.degree == 0) {
    polySetZero(r);
  } else if (b.degree > a.degree) {
    copyAsStored(r, a);
  } else {
    longDivide(r, a, b, [](std::int32_t, std::uint8_t) {});
  }
}

void polyDivKernel(PolyGF_8u& q, PolyGF_8u& r, const PolyGF_8u& a, const PolyGF_8u& b) {
  const GFContext_8u& gf = *a.field;
  if (b.degree == 0) {
    const LeadDivisor lead{gf, b.coeffs[0]};
    for (std::int32_t i = 0; i <= a.degree; ++i) q.coeffs[i] = lead.quotientDigit(a.coeffs[i]);
    q.degree = a.degree;
    polyNormalise(q);
    polySetZero(r);
  } else if (b.degree > a.degree) {
    polySetZero(q);
    copyAsStored(r, a);
  } else {
    // Degrees are taken before the quotient's is set, so that even a
    // quotient passed as one of the sources stays within its slots.
    const std::int32_t quotientDegree = a.degree - b.degree;
    longDivide(r, a, b, [&q](std::int32_t j, std::uint8_t c) { q.coeffs[j] = c; });
    q.degree = quotientDegree;
  }
}

}  // namespace voks

using voks::CtxIdPoly;
using voks::hasContextId;

namespace {

// A divisor or dividend coefficient at or above q would index outside the
// dividend's tables.
bool operandsInField(const PolyGF_8u& a, const PolyGF_8u& b) {
  return voks::polyCoeffsInField(a, *a.field) && voks::polyCoeffsInField(b, *a.field);
}

}  // namespace

extern "C" {

VOKS_API VokResult voksPolyGFDiv_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pQ, PolyGF_8u* pR) {
  if (pA == nullptr || pB == nullptr || pQ == nullptr || pR == nullptr) return vokErrNullPtr;
  if (!hasContextId(pA, CtxIdPoly) || !hasContextId(pB, CtxIdPoly) || !hasContextId(pQ, CtxIdPoly) ||
      !hasContextId(pR, CtxIdPoly))
    return vokErrContextMismatch;
  if (!operandsInField(*pA, *pB)) return vokErrOutOfRange;
  if (pA->degree - pB->degree >= pQ->capacity) return vokErrLength;
  if (pB->degree >= pR->capacity) return vokErrLength;
  voks::polyDivKernel(*pQ, *pR, *pA, *pB);
  return vokOk;
}

VOKS_API VokResult voksPolyGFMod_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR) {
  if (pA == nullptr || pB == nullptr || pR == nullptr) return vokErrNullPtr;
  if (!hasContextId(pA, CtxIdPoly) || !hasContextId(pB, CtxIdPoly) || !hasContextId(pR, CtxIdPoly))
    return vokErrContextMismatch;
  if (!operandsInField(*pA, *pB)) return vokErrOutOfRange;
  if (pB->degree >= pR->capacity) return vokErrLength;
  voks::polyModKernel(*pR, *pA, *pB);
  return vokOk;
}

}  // extern "C"
