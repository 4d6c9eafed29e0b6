// The encoder context: its size, and its initialisation with the code's
// generator polynomial g(x) = (x + r)(x + r alpha) ... (x + r alpha^(n-k-1)).
#include "rs/encode/rs_encode_context.hpp"

#include "frame/context_id.hpp"
#include "rs/rs_code_parameters.hpp"

namespace voks {
namespace {

// Starts from x + r, so parity must be at least 1; for parity 3 the loop multiplies in x + r
// alpha, then x + r alpha^2.
void buildGeneratorPolynomial(PolyGF_8u& g, std::int32_t parity, std::uint8_t firstRoot) {
  const GFContext_8u& gf = *g.field;
  g.coeffs[0] = firstRoot;
  g.coeffs[1] = 1;
  g.degree = 1;
  std::uint8_t beta = firstRoot;
  for (std::int32_t i = 1; i < parity; ++i) {
    beta = gfMul(gf, beta, gf.primitive);
    polyMulLinearKernel(g, beta, 1);
  }
}

}  // namespace
}  // namespace voks

extern "C" {

VOKS_API VokResult voksRSEncodeGetSize_8u(std::int32_t n, std::int32_t k, std::int32_t* pSize) {
  if (pSize == nullptr) return vokErrNullPtr;
  // No field is given here, so n and k need only suit some field; voksRSEncodeInit_8u checks them
  // with the actual one.
  if (!voks::rsParametersFitSomeField(n, k)) return vokErrOutOfRange;
  *pSize = static_cast<std::int32_t>(sizeof(RSEncodeContext_8u)) + voks::polyObjectSize(n - k);
  return vokOk;
}

VOKS_API VokResult voksRSEncodeInit_8u(std::int32_t n, std::int32_t k, const GFContext_8u* pGF, std::uint8_t root,
                                       RSEncodeContext_8u* pRS) {
  if (pGF == nullptr || pRS == nullptr) return vokErrNullPtr;
  if (const VokResult st = voks::rsCheckCodeSetup(n, k, pGF, root); st != vokOk) return st;
  pRS->id = voks::CtxIdRSEncode;
  pRS->n = n;
  pRS->k = k;
  // Only the pointer is kept, so the field context must outlive this one.
  pRS->field = pGF;
  // genPoly points into this same block, so a byte copy of the context would still refer to the
  // original's polynomial.
  pRS->genPoly = voks::polyInitObject(pRS + 1, pGF, n - k);
  voks::buildGeneratorPolynomial(*pRS->genPoly, n - k, root);
  return vokOk;
}

}  // extern "C"
