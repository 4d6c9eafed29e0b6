// Ben-Or's irreducibility test: f of degree d over GF(q) is irreducible
// exactly when gcd(f, x^(q^i) - x) is a non-zero constant for every
// i = 1..floor(d/2). Everything is computed in f's own field, so the test is
// exact for any coefficients of that field.
#include "frame/context_id.hpp"
#include "poly/poly_object.hpp"
#include "poly/poly_work_set.hpp"

namespace voks {
namespace {

enum WorkPoly { kA, kB, kC, kH };

void setX(PolyGF_8u& p) {
  p.coeffs[0] = 0;
  p.coeffs[1] = 1;
  p.degree = 1;
}

// h := h^q mod a, by m squarings; c is the scratch for each square.
void raiseToFieldSize(PolyGF_8u& h, PolyGF_8u& c, const PolyGF_8u& a) {
  for (std::int32_t s = 0; s < a.field->m; ++s) {
    polyMulKernel(c, h, h);
    polyModKernel(h, c, a);
  }
}

// Runs the stages on the work set; true when every gcd is a constant.
bool allStagesCoprime(const PolyGF_8u& f, PolyWorkSet<4>& work) {
  PolyGF_8u& a = work[kA];
  PolyGF_8u& b = work[kB];
  PolyGF_8u& c = work[kC];
  PolyGF_8u& h = work[kH];
  if (f.degree / 2 == 0) return true;  // degree 1: no stage
  setX(h);
  for (std::int32_t stage = 1; stage <= f.degree / 2; ++stage) {
    polyCopyNormalised(f, a);
    raiseToFieldSize(h, c, a);
    setX(b);
    polyAddKernel(c, h, b);  // h - x, in characteristic 2
    PolyGF_8u* g = polyLastNonZeroRemainder(&c, &a, &b);
    polyCopyNormalised(*g, b);
    if (b.degree != 0 || b.coeffs[0] == 0) return false;
  }
  return true;
}

}  // namespace
}  // namespace voks

extern "C" VOKS_API VokResult voksPolyGFIrreducible_8u(const PolyGF_8u* pSrc, std::int32_t* pIsIrreducible) {
  using namespace voks;
  if (pSrc == nullptr || pIsIrreducible == nullptr) return vokErrNullPtr;
  if (!hasContextId(pSrc, CtxIdPoly)) return vokErrContextMismatch;
  if (!polyCoeffsInField(*pSrc, *pSrc->field)) return vokErrOutOfRange;
  if (polyNormalisedDegree(*pSrc) == 0) {  // a constant is neither a unit of degree >= 1 nor irreducible
    *pIsIrreducible = 0;
    return vokOk;
  }
  const std::int64_t d = pSrc->degree;
  PolyWorkSet<4> work(pSrc->field, {d, d, 2 * d - 2, d - 1});
  if (!work.complete()) return vokErrMemAlloc;
  *pIsIrreducible = allStagesCoprime(*pSrc, work) ? 1 : 0;
  return vokOk;
}
