// Primitivity of a binary polynomial f of degree d: f irreducible and x of
// multiplicative order N = 2^d - 1 modulo f, that is x^N = 1 and
// x^(N/p) != 1 for every prime p dividing N.
#include <bit>

#include "frame/context_id.hpp"
#include "gf/order_factors.hpp"
#include "poly/poly_object.hpp"
#include "poly/poly_work_set.hpp"

namespace voks {
namespace {

enum WorkPoly { kP, kT, kS };

constexpr std::int32_t kMaxPrimitiveDegree = 32;

bool isBinary(const PolyGF_8u& f) {
  for (std::int32_t i = 0; i <= f.degree; ++i)
    if (f.coeffs[i] > 1) return false;
  return true;
}

bool isOne(const PolyGF_8u& p) { return p.degree == 0 && p.coeffs[0] == 1; }

// p := x^e mod f by left-to-right square-and-multiply, t holding x and s
// each product before its reduction.
void powerOfX(std::uint32_t e, const PolyGF_8u& f, PolyWorkSet<3>& work) {
  PolyGF_8u& p = work[kP];
  PolyGF_8u& t = work[kT];
  PolyGF_8u& s = work[kS];
  t.coeffs[0] = 0;
  t.coeffs[1] = 1;
  t.degree = 1;
  if (e == 0) {
    p.coeffs[0] = 1;
    p.degree = 0;
    return;
  }
  polyCopyNormalised(t, p);
  for (int bit = 30 - std::countl_zero(e); bit >= 0; --bit) {
    polyMulKernel(s, p, p);
    polyModKernel(p, s, f);
    if (e & (1u << bit)) {
      polyMulKernel(s, p, t);
      polyModKernel(p, s, f);
    }
  }
}

// The order test on an irreducible f; true when x has order 2^d - 1.
bool xHasFullOrder(const PolyGF_8u& f, PolyWorkSet<3>& work) {
  const std::int32_t d = f.degree;
  const std::uint32_t order = static_cast<std::uint32_t>((std::uint64_t{1} << d) - 1);
  powerOfX(order, f, work);
  if (!isOne(work[kP])) return false;
  const std::uint32_t* row = gfOrderFactorRow(d);
  const std::uint64_t count = gfOrderFactorCount(d);
  for (std::uint64_t i = 1; i < count; ++i) {
    const std::uint32_t e = order / row[i];
    if (static_cast<std::int64_t>(e) < d) continue;  // x^e with e < d is never 1 modulo f
    powerOfX(e, f, work);
    if (isOne(work[kP])) return false;
  }
  return true;
}

}  // namespace
}  // namespace voks

extern "C" VOKS_API VokResult voksPolyGFPrimitive_8u(const PolyGF_8u* pSrc, std::int32_t isIrreducible,
                                                     std::int32_t* pIsPrimitive) {
  using namespace voks;
  if (pSrc == nullptr || pIsPrimitive == nullptr) return vokErrNullPtr;
  if (!hasContextId(pSrc, CtxIdPoly)) return vokErrContextMismatch;
  if (!polyCoeffsInField(*pSrc, *pSrc->field)) return vokErrOutOfRange;
  if (polyNormalisedDegree(*pSrc) == 0) {  // a constant, also one stored with leading zeros
    *pIsPrimitive = 0;
    return vokOk;
  }
  if (!isBinary(*pSrc) || pSrc->degree > kMaxPrimitiveDegree) return vokErrBadArg;
  if (isIrreducible != 1) {
    std::int32_t irreducible = 0;
    if (const VokResult st = voksPolyGFIrreducible_8u(pSrc, &irreducible); st != vokOk) return st;
    if (irreducible == 0) {
      *pIsPrimitive = 0;
      return vokOk;
    }
  }
  const std::int64_t d = pSrc->degree;
  PolyWorkSet<3> work(&BuiltinGF2, {d, d, 2 * d});
  if (!work.complete()) return vokErrMemAlloc;
  *pIsPrimitive = xHasFullOrder(*pSrc, work) ? 1 : 0;
  return vokOk;
}
