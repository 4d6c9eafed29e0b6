// The exported element operations: checks, then a few table look-ups.
#include "frame/context_id.hpp"
#include "gf/gf_context.hpp"

using voks::CtxIdGF;

namespace {

// Pointer and identifier checks shared by every element operation.
VokResult checkContext(const std::uint8_t* pR, const GFContext_8u* pGF) {
  // Null pointers are ruled out first, because the identifier test needs a context to look at.
  if (pR == nullptr || pGF == nullptr) return vokErrNullPtr;
  if (!voks::hasContextId(pGF, CtxIdGF)) return vokErrContextMismatch;
  return vokOk;
}

bool inField(std::uint8_t a, const GFContext_8u* pGF) { return a < pGF->q; }

VokResult checkUnary(std::uint8_t a, const std::uint8_t* pR, const GFContext_8u* pGF) {
  // The context must pass before a is compared, since the range test reads q from it.
  if (const VokResult st = checkContext(pR, pGF); st != vokOk) return st;
  return inField(a, pGF) ? vokOk : vokErrOutOfRange;
}

VokResult checkBinary(std::uint8_t a, std::uint8_t b, const std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkUnary(a, pR, pGF); st != vokOk) return st;
  return inField(b, pGF) ? vokOk : vokErrOutOfRange;
}

}  // namespace

extern "C" {

VOKS_API VokResult voksGFGetSize_8u(std::int32_t m, std::int32_t* pSize) {
  if (pSize == nullptr) return vokErrNullPtr;
  // With m in 1..8 each element fits one byte. The size is the 40 fixed bytes plus two tables of
  // 2^m bytes: m = 8 gives 2 * 256 + 40 = 552.
  if (m < 1 || m > 8) return vokErrOutOfRange;
  *pSize = 2 * (1 << m) + static_cast<std::int32_t>(sizeof(GFContext_8u));
  return vokOk;
}

// Addition is XOR in characteristic 2. Both operands are below q = 2^m, so the result is too: for
// q = 8, 5 + 3 gives 6.
VOKS_API VokResult voksGFAdd_8u(std::uint8_t a, std::uint8_t b, std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkBinary(a, b, pR, pGF); st != vokOk) return st;
  *pR = a ^ b;
  return vokOk;
}

// Each element is its own negative, so a - b equals a + b.
VOKS_API VokResult voksGFSub_8u(std::uint8_t a, std::uint8_t b, std::uint8_t* pR, const GFContext_8u* pGF) {
  return voksGFAdd_8u(a, b, pR, pGF);
}

VOKS_API VokResult voksGFNeg_8u(std::uint8_t a, std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkUnary(a, pR, pGF); st != vokOk) return st;
  *pR = a;
  return vokOk;
}

VOKS_API VokResult voksGFMul_8u(std::uint8_t a, std::uint8_t b, std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkBinary(a, b, pR, pGF); st != vokOk) return st;
  *pR = voks::gfMul(*pGF, a, b);
  return vokOk;
}

VOKS_API VokResult voksGFDiv_8u(std::uint8_t a, std::uint8_t b, std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkBinary(a, b, pR, pGF); st != vokOk) return st;
  // Zero has no logarithm: its entry is the marker 255, and for q = 8 the index 7 - 255 would wrap
  // far outside the table. The divisor is refused even when a is 0.
  if (b == 0) return vokErrDivByZero;
  *pR = voks::gfDiv(*pGF, a, b);
  return vokOk;
}

VOKS_API VokResult voksGFInv_8u(std::uint8_t a, std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkUnary(a, pR, pGF); st != vokOk) return st;
  // The inverse is read at index q - 1 - log a, which has no meaning for the zero marker.
  if (a == 0) return vokErrDivByZero;
  *pR = voks::gfInv(*pGF, a);
  return vokOk;
}

// Negative exponents work, because gfPow first adds a multiple of q - 1: for q = 8, e = -1 folds
// to 6, and a^6 is the inverse of a. A zero base gives 0 for every exponent, 0 included.
VOKS_API VokResult voksGFPow_8u(std::uint8_t a, std::int32_t e, std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkUnary(a, pR, pGF); st != vokOk) return st;
  *pR = voks::gfPow(*pGF, a, e);
  return vokOk;
}

VOKS_API VokResult voksGFExpAlpha_8u(std::uint8_t e, std::uint8_t* pR, const GFContext_8u* pGF) {
  // The exponent passes the same check as an element, which keeps it within the q table entries; e
  // = q - 1 reads the last one, 1.
  if (const VokResult st = checkUnary(e, pR, pGF); st != vokOk) return st;
  *pR = pGF->expTable[e];
  return vokOk;
}

VOKS_API VokResult voksGFLogAlpha_8u(std::uint8_t a, std::uint8_t* pR, const GFContext_8u* pGF) {
  if (const VokResult st = checkUnary(a, pR, pGF); st != vokOk) return st;
  if (a == 0) return vokErrBadArg;
  *pR = pGF->logTable[a];
  return vokOk;
}

}  // extern "C"
