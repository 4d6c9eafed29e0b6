// Product of two polynomials, in the first source's field.
#include "poly/poly_checks.hpp"
#include "poly/poly_object.hpp"

// Runs the multiplication kernel only after every check has passed, so an error return leaves pR
// unwritten.
extern "C" VOKS_API VokResult voksPolyGFMul_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR) {
  using namespace voks;
  if (!allPresent(pA, pB, pR)) return vokErrNullPtr;
  if (!allPolynomials(pA, pB, pR)) return vokErrContextMismatch;
  const GFContext_8u& gf = *pA->field;
  if (!polyCoeffsInField(*pA, gf) || !polyCoeffsInField(*pB, gf)) return vokErrOutOfRange;
  // Degrees 3 and 4 give degree 7, needing capacity 8; the 64-bit sum cannot overflow.
  if (std::int64_t{pA->degree} + pB->degree >= pR->capacity) return vokErrLength;
  polyMulKernel(*pR, *pA, *pB);
  return vokOk;
}
