// Multiplication and division by a power of x: the coefficients move up or
// down by n slots. Bytes are moved, never multiplied.
#include <cstring>

#include "poly/poly_checks.hpp"
#include "poly/poly_object.hpp"

namespace voks {

// The move runs as if from the top down, so dst may be src.
void polyShiftUpKernel(const PolyGF_8u& src, std::int32_t n, PolyGF_8u& dst) {
  const std::int32_t degree = src.degree;
  std::memmove(dst.coeffs + n, src.coeffs, static_cast<std::size_t>(degree) + 1);
  std::memset(dst.coeffs, 0, static_cast<std::size_t>(n));
  dst.degree = degree + n;
  polyNormalise(dst);
}

namespace {

// dst := src / x^n, remainder dropped. dst may be src: the move runs as if
// from the bottom up.
void shiftDown(const PolyGF_8u& src, std::int32_t n, PolyGF_8u& dst) {
  const std::int32_t degree = src.degree;
  if (n > degree) {
    polySetZero(dst);
    return;
  }
  std::memmove(dst.coeffs, src.coeffs + n, static_cast<std::size_t>(degree - n) + 1);
  dst.degree = degree - n;
  polyNormalise(dst);
}

}  // namespace
}  // namespace voks

extern "C" {

VOKS_API VokResult voksPolyGFShlC_8u(const PolyGF_8u* pSrc, std::int32_t n, PolyGF_8u* pDst) {
  using namespace voks;
  if (!allPresent(pSrc, pDst)) return vokErrNullPtr;
  if (!allPolynomials(pSrc, pDst)) return vokErrContextMismatch;
  if (n < 0) return vokErrShift;
  if (std::int64_t{pSrc->degree} + n >= pDst->capacity) return vokErrLength;
  polyShiftUpKernel(*pSrc, n, *pDst);
  return vokOk;
}

VOKS_API VokResult voksPolyGFShrC_8u(const PolyGF_8u* pSrc, std::int32_t n, PolyGF_8u* pDst) {
  using namespace voks;
  if (!allPresent(pSrc, pDst)) return vokErrNullPtr;
  if (!allPolynomials(pSrc, pDst)) return vokErrContextMismatch;
  if (n < 0) return vokErrShift;
  if (pSrc->degree - n >= pDst->capacity) return vokErrLength;
  shiftDown(*pSrc, n, *pDst);
  return vokOk;
}

}  // extern "C"
