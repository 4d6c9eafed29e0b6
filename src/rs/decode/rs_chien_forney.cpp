#include "rs/decode/rs_chien_forney.hpp"

#include <array>

#include "poly/poly_evaluate.hpp"
#include "rs/decode/rs_power_sums.hpp"

namespace voks {

std::int32_t rsChienSearch(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n) {
  const GFContext_8u& gf = *locator.field;
  const std::int32_t degree = locator.degree;
  if (degree == 0) return 0;
  // Point i is alpha^(q-n+i), the inverse locator of exponent n - 1 - i.
  const auto first = static_cast<std::uint32_t>(static_cast<std::int32_t>(gf.q) - n);
  PowerSumTerms terms;
  for (std::int32_t j = 1; j <= degree; ++j) terms.add(gf, locator.coeffs[j], static_cast<std::uint32_t>(j), first);
  std::array<std::uint8_t, 256> values;
  values.fill(locator.coeffs[0]);
  rsAccumulatePowerSums(values.data(), n, terms, gf);
  std::int32_t found = 0;
  for (std::int32_t i = 0; i < n && found < degree; ++i)
    if (values[static_cast<std::size_t>(i)] == 0) roots[found++] = static_cast<std::uint8_t>(n - 1 - i);
  return found;
}

bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, std::uint32_t logFirstRoot) {
  const GFContext_8u& gf = *omega.field;
  const std::uint32_t order = gf.q - 1;
  // 2 - b, made non-negative by adding the multiplicative order q - 1.
  const std::uint32_t a = gfFoldExponent(order + 2 - logFirstRoot, gf.m);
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
