#include "rs/decode/rs_chien_forney.hpp"

#include <array>

#include "poly/poly_evaluate.hpp"

namespace voks {

// Lambda(alpha^i) is the sum of the terms Lambda_j alpha^(ij). Each
// non-zero term is kept by its logarithm and advances by j from one point to
// the next, so a point costs one addition and one look-up per term, and the
// terms do not wait on each other.
std::int32_t rsChienSearch(std::uint8_t* roots, const PolyGF_8u& locator) {
  const GFContext_8u& gf = *locator.field;
  std::array<std::uint32_t, 256> logTerm;
  std::array<std::uint32_t, 256> step;
  std::size_t terms = 0;
  for (std::int32_t j = 1; j <= locator.degree; ++j) {
    if (locator.coeffs[j] == 0) continue;
    logTerm[terms] = gf.logTable[locator.coeffs[j]];
    step[terms++] = static_cast<std::uint32_t>(j);
  }
  std::int32_t found = 0;
  for (std::uint32_t i = 1; i <= gf.q - 1 && found < locator.degree; ++i) {
    std::uint8_t sum = locator.coeffs[0];
    for (std::size_t t = 0; t < terms; ++t) {
      logTerm[t] = gfReduce(logTerm[t] + step[t], gf.q);
      sum ^= gf.expTable[logTerm[t]];
    }
    if (sum == 0) roots[found++] = static_cast<std::uint8_t>(gf.q - 1 - i);
  }
  return found;
}

bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, const RSDecodeContext_8u& rs) {
  const GFContext_8u& gf = *rs.field;
  const std::uint32_t order = gf.q - 1;
  // 2 - b, made non-negative by adding the multiplicative order q - 1.
  const std::uint32_t a = gfFoldExponent(order + 2 - gf.logTable[rs.rootTable[0]], gf.m);
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint32_t e = roots[j];  // log X, below q - 1
    const std::uint8_t y = gf.expTable[order - e];
    const std::uint8_t den = polyEvaluate(derivative, y);
    if (den == 0) return false;
    const std::uint8_t f = a == 0 ? 1 : gf.expTable[gfFoldExponent(std::uint64_t{e} * a, gf.m)];
    values[j] = gfDiv(gf, gfMul(gf, f, polyEvaluate(omega, y)), den);
  }
  return true;
}

}  // namespace voks
