// Greatest common divisor by Euclid's algorithm, not scaled to be monic.
//
// Two working copies of 256 coefficients live in the call's frame; with the
// caller's result storage they form three buffers that take turns as
// dividend, divisor and remainder, so nothing is copied between steps. All
// three compute in the first source's field, the field the coefficients
// were checked against.
#include <algorithm>
#include <array>

#include "poly/poly_checks.hpp"
#include "poly/poly_object.hpp"

namespace voks {
namespace {

constexpr std::int32_t kWorkCapacity = 256;
using WorkStorage = std::array<std::uint8_t, kWorkCapacity>;

bool isZeroPolynomial(const PolyGF_8u& p, std::int32_t normalisedDegree) {
  return normalisedDegree == 0 && p.coeffs[0] == 0;
}

// Room the result needs. Every remainder and the gcd of two non-zero sources
// have a degree at most the smaller stored degree; when one source is zero
// the answer is the other one, normalised. Sources must fit the working
// copies.
bool resultFits(const PolyGF_8u& a, const PolyGF_8u& b, std::int32_t capacity) {
  const std::int32_t degreeA = polyNormalisedDegree(a);
  const std::int32_t degreeB = polyNormalisedDegree(b);
  if (degreeA >= kWorkCapacity || degreeB >= kWorkCapacity) return false;
  if (std::min(std::int32_t{a.degree}, std::int32_t{b.degree}) >= capacity) return false;
  if (isZeroPolynomial(a, degreeA)) return degreeB < capacity;
  if (isZeroPolynomial(b, degreeB)) return degreeA < capacity;
  return true;
}

PolyGF_8u workingCopy(const PolyGF_8u& src, const GFContext_8u* field, WorkStorage& storage) {
  PolyGF_8u copy = polyView(field, storage.data(), kWorkCapacity, 0);
  polyCopyNormalised(src, copy);
  copy.field = field;
  return copy;
}

// r := gcd(a, b), with a's field. The sources are copied before r is
// written, so r may be either of them.
void greatestCommonDivisor(const PolyGF_8u& a, const PolyGF_8u& b, PolyGF_8u& r) {
  const GFContext_8u* field = a.field;
  WorkStorage storageA;
  WorkStorage storageB;
  PolyGF_8u copyA = workingCopy(a, field, storageA);
  PolyGF_8u copyB = workingCopy(b, field, storageB);
  PolyGF_8u resultStorage = polyView(field, r.coeffs, r.capacity, 0);
  const PolyGF_8u* answer = polyLastNonZeroRemainder(&copyA, &copyB, &resultStorage);
  polyCopyNormalised(*answer, r);
}

}  // namespace

PolyGF_8u* polyLastNonZeroRemainder(PolyGF_8u* dividend, PolyGF_8u* divisor, PolyGF_8u* spare) {
  while (!polyIsZero(*divisor)) {
    polyModKernel(*spare, *dividend, *divisor);
    PolyGF_8u* freed = dividend;
    dividend = divisor;
    divisor = spare;
    spare = freed;
  }
  return dividend;
}

}  // namespace voks

extern "C" VOKS_API VokResult voksPolyGFGCD_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR) {
  using namespace voks;
  if (!allPresent(pA, pB, pR)) return vokErrNullPtr;
  if (!allPolynomials(pA, pB, pR)) return vokErrContextMismatch;
  const GFContext_8u& gf = *pA->field;
  if (!polyCoeffsInField(*pA, gf) || !polyCoeffsInField(*pB, gf)) return vokErrOutOfRange;
  if (!resultFits(*pA, *pB, pR->capacity)) return vokErrLength;
  greatestCommonDivisor(*pA, *pB, *pR);
  return vokOk;
}
