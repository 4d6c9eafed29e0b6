// Formal derivative. In characteristic 2 the factor i of the term i c_i x^(i-1)
// is 1 for odd i and 0 for even i, so coefficients are moved or cleared,
// never multiplied.
#include "poly/poly_checks.hpp"
#include "poly/poly_object.hpp"

namespace voks {

// Slot i is written after slot i + 1 was read, so dst may be src.
void polyDeriveKernel(const PolyGF_8u& src, PolyGF_8u& dst) {
  const std::int32_t degree = src.degree;
  if (degree == 0) {
    polySetZero(dst);
    return;
  }
  for (std::int32_t i = 0; i < degree; ++i) dst.coeffs[i] = (i + 1) % 2 == 1 ? src.coeffs[i + 1] : 0;
  dst.degree = degree - 1;
  polyNormalise(dst);
}

}  // namespace voks

extern "C" VOKS_API VokResult voksPolyGFDerive_8u(const PolyGF_8u* pSrc, PolyGF_8u* pDst) {
  using namespace voks;
  if (!allPresent(pSrc, pDst)) return vokErrNullPtr;
  if (!allPolynomials(pSrc, pDst)) return vokErrContextMismatch;
  if (pSrc->degree > pDst->capacity) return vokErrLength;  // the derivative needs `degree` slots
  polyDeriveKernel(*pSrc, *pDst);
  return vokOk;
}
