// Sum of two polynomials. In characteristic 2 the difference is the same
// operation, exported under both names. Coefficients are only combined by
// exclusive or, so bytes at or above q pass through unchanged.
#include "poly/poly_checks.hpp"
#include "poly/poly_object.hpp"

namespace {

VokResult polySum(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR) {
  using namespace voks;
  if (!allPresent(pA, pB, pR)) return vokErrNullPtr;
  if (!allPolynomials(pA, pB, pR)) return vokErrContextMismatch;
  if (pA->degree >= pR->capacity || pB->degree >= pR->capacity) return vokErrLength;
  polyAddKernel(*pR, *pA, *pB);
  return vokOk;
}

}  // namespace

extern "C" {

VOKS_API VokResult voksPolyGFAdd_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR) {
  return polySum(pA, pB, pR);
}

VOKS_API VokResult voksPolyGFSub_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR) {
  return polySum(pA, pB, pR);
}

}  // extern "C"
