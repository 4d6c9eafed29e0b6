// The distinct non-zero roots of a polynomial, by evaluating it at every
// non-zero element in increasing order.
#include "poly/poly_checks.hpp"
#include "poly/poly_evaluate.hpp"
#include "poly/poly_object.hpp"

namespace voks {
namespace {

// Writes the roots into `roots` and returns their number. The stored degree
// bounds the count: the search stops once that many roots are found.
std::int32_t listNonZeroRoots(const PolyGF_8u& p, std::uint8_t* roots) {
  const std::int32_t bound = p.degree;
  const std::uint32_t q = p.field->q;
  std::int32_t count = 0;
  for (std::uint32_t x = 1; x < q && count < bound; ++x) {
    const auto element = static_cast<std::uint8_t>(x);
    if (polyEvaluate(p, element) == 0) roots[count++] = element;
  }
  return count;
}

}  // namespace
}  // namespace voks

extern "C" VOKS_API VokResult voksPolyGFRoots_8u(const PolyGF_8u* pSrc, std::uint8_t* pRoots,
                                                 std::int32_t* pNumRoots) {
  using namespace voks;
  if (!allPresent(pSrc, pRoots, pNumRoots)) return vokErrNullPtr;
  if (!allPolynomials(pSrc)) return vokErrContextMismatch;
  if (!polyCoeffsInField(*pSrc, *pSrc->field)) return vokErrOutOfRange;
  *pNumRoots = listNonZeroRoots(*pSrc, pRoots);
  return vokOk;
}
