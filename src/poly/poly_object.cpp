// The polynomial object: size, initialisation, setters, reference and copy.
#include "poly/poly_object.hpp"

#include <cstring>
#include <limits>

#include "frame/context_id.hpp"

namespace voks {

std::int32_t polyObjectSize(std::int32_t maxDegree) {
  // The limit is moved to the other side of the comparison so that the sum below cannot overflow.
  // Valid sizes start at 33 (degree 0), which leaves -1 free as the failure value.
  if (maxDegree < 0 || maxDegree > std::numeric_limits<std::int32_t>::max() - kPolyHeaderSize - 1) return -1;
  return maxDegree + kPolyHeaderSize + 1;
}

// Only the header and coefficient 0 are written; higher slots keep whatever the block held. The
// field context is referenced, not copied, so it must outlive the object. coeffs is an absolute
// address, so a bytewise copy of the block would still point at the old storage.
PolyGF_8u* polyInitObject(void* block, const GFContext_8u* field, std::int32_t maxDegree) {
  auto* p = static_cast<PolyGF_8u*>(block);
  p->id = CtxIdPoly;
  p->capacity = maxDegree + 1;
  p->field = field;
  p->coeffs = static_cast<std::uint8_t*>(block) + kPolyHeaderSize;
  // Must follow the assignment of coeffs, through which it writes.
  polySetZero(*p);
  return p;
}

void polyNormalise(PolyGF_8u& p) { p.degree = polyNormalisedDegree(p); }

std::int32_t polyNormalisedDegree(const PolyGF_8u& p) { return polyTopDegree(p.coeffs, p.degree); }

void polySetZero(PolyGF_8u& p) {
  p.degree = 0;
  p.coeffs[0] = 0;
}

// Looks at the stored degree only: coefficients 0, 0, 0 at degree 2 give false until the
// polynomial is normalised.
bool polyIsZero(const PolyGF_8u& p) { return p.degree == 0 && p.coeffs[0] == 0; }

// The field is a separate argument because division and gcd check both operands against the first
// one's field.
bool polyCoeffsInField(const PolyGF_8u& p, const GFContext_8u& field) {
  for (std::int32_t i = 0; i <= p.degree; ++i)
    if (p.coeffs[i] >= field.q) return false;
  return true;
}

void polyCopyNormalised(const PolyGF_8u& src, PolyGF_8u& dst) {
  const std::int32_t d = polyNormalisedDegree(src);
  // memmove allows src and dst to share storage. The capacity of dst is not checked here.
  std::memmove(dst.coeffs, src.coeffs, static_cast<std::size_t>(d) + 1);
  dst.degree = d;
  dst.field = src.field;
}

}  // namespace voks

using voks::CtxIdGF;
using voks::CtxIdPoly;
using voks::hasContextId;

extern "C" {

VOKS_API VokResult voksPolyGFGetSize_8u(std::int32_t maxDegree, std::int32_t* pSize) {
  if (pSize == nullptr) return vokErrNullPtr;
  const std::int32_t size = voks::polyObjectSize(maxDegree);
  if (size < 0) return vokErrBadArg;
  *pSize = size;
  return vokOk;
}

VOKS_API VokResult voksPolyGFInit_8u(const GFContext_8u* pGF, std::int32_t maxDegree, PolyGF_8u* pPoly) {
  if (pGF == nullptr || pPoly == nullptr) return vokErrNullPtr;
  if (voks::polyObjectSize(maxDegree) < 0) return vokErrBadArg;
  if (!hasContextId(pGF, CtxIdGF)) return vokErrContextMismatch;
  voks::polyInitObject(pPoly, pGF, maxDegree);
  return vokOk;
}

VOKS_API VokResult voksPolyGFSetCoeffs_8u(const std::uint8_t* pCoeffs, std::int32_t degree, PolyGF_8u* pPoly) {
  if (pCoeffs == nullptr || pPoly == nullptr) return vokErrNullPtr;
  if (!hasContextId(pPoly, CtxIdPoly)) return vokErrContextMismatch;
  if (degree < 0 || degree >= pPoly->capacity) return vokErrBadArg;
  // All coefficients are checked before the first is stored, so a failure leaves the polynomial
  // unchanged.
  for (std::int32_t i = 0; i <= degree; ++i)
    if (pCoeffs[i] >= pPoly->field->q) return vokErrOutOfRange;
  std::memmove(pPoly->coeffs, pCoeffs, static_cast<std::size_t>(degree) + 1);
  // The degree is kept as given, even with zero leading coefficients: 1, 0, 0 stays at degree 2.
  pPoly->degree = degree;
  return vokOk;
}

VOKS_API VokResult voksPolyGFSetDegree_8u(std::int32_t degree, PolyGF_8u* pPoly) {
  if (pPoly == nullptr) return vokErrNullPtr;
  if (!hasContextId(pPoly, CtxIdPoly)) return vokErrContextMismatch;
  if (degree < 0 || degree >= pPoly->capacity) return vokErrBadArg;
  // Slots above the old degree may hold stale values. Going from degree 2 to 5 clears slots 3..5;
  // lowering the degree leaves the dropped coefficients in place.
  if (degree > pPoly->degree)
    std::memset(pPoly->coeffs + pPoly->degree + 1, 0, static_cast<std::size_t>(degree - pPoly->degree));
  pPoly->degree = degree;
  return vokOk;
}

VOKS_API VokResult voksPolyGFGetRef_8u(std::uint8_t** ppCoeffs, std::int32_t* pDegree, const GFContext_8u** ppGF,
                                       PolyGF_8u* pPoly) {
  if (pPoly == nullptr) return vokErrNullPtr;
  if (!hasContextId(pPoly, CtxIdPoly)) return vokErrContextMismatch;
  // Each output is optional. This one is the live storage, so writes through it change the
  // polynomial directly.
  if (ppCoeffs != nullptr) *ppCoeffs = pPoly->coeffs;
  if (pDegree != nullptr) *pDegree = pPoly->degree;
  if (ppGF != nullptr) *ppGF = pPoly->field;
  return vokOk;
}

VOKS_API VokResult voksPolyGFCopy_8u(const PolyGF_8u* pSrc, PolyGF_8u* pDst) {
  if (pSrc == nullptr || pDst == nullptr) return vokErrNullPtr;
  if (!hasContextId(pSrc, CtxIdPoly) || !hasContextId(pDst, CtxIdPoly)) return vokErrContextMismatch;
  // The normalised degree decides, so a source stored at degree 9 whose top non-zero coefficient
  // is at 3 fits a capacity of 4.
  if (voks::polyNormalisedDegree(*pSrc) >= pDst->capacity) return vokErrLength;
  voks::polyCopyNormalised(*pSrc, *pDst);
  return vokOk;
}

}  // extern "C"
