// The value of a polynomial at a field element.
#include "poly/poly_checks.hpp"
#include "poly/poly_evaluate.hpp"
#include "poly/poly_object.hpp"

// Evaluates pSrc at x in its own field, writing pR only once all checks pass.
extern "C" VOKS_API VokResult voksPolyGFValue_8u(const PolyGF_8u* pSrc, std::uint8_t x, std::uint8_t* pR) {
  using namespace voks;
  if (!allPresent(pSrc, pR)) return vokErrNullPtr;
  if (!allPolynomials(pSrc)) return vokErrContextMismatch;
  const GFContext_8u& gf = *pSrc->field;
  // With q = 16, x = 15 is accepted and x = 16 rejected.
  if (x >= gf.q || !polyCoeffsInField(*pSrc, gf)) return vokErrOutOfRange;
  *pR = polyEvaluate(*pSrc, x);
  return vokOk;
}
