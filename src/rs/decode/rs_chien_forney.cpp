#include "rs/decode/rs_chien_forney.hpp"

#include <algorithm>
#include <array>

#include "rs/decode/rs_log_domain.hpp"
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
  std::fill(values.begin(), values.begin() + n, locator.coeffs[0]);
  rsAccumulatePowerSums(values.data(), n, terms, gf);
  std::int32_t found = 0;
  for (std::int32_t i = 0; i < n && found < degree; ++i)
    if (values[static_cast<std::size_t>(i)] == 0) roots[found++] = static_cast<std::uint8_t>(n - 1 - i);
  return found;
}

namespace {

// p(alpha^logX) by Horner's rule on the branch-free tables.
std::uint8_t evaluateAtLog(const PolyGF_8u& p, std::uint16_t logX, const LogDomain& logs) {
  const std::uint8_t* c = p.coeffs;
  std::int32_t i = p.degree;
  std::uint8_t value = c[i];
  while (--i >= 0) value = logs.mulByLog(value, logX) ^ c[i];
  return value;
}

}  // namespace

bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, std::uint32_t logFirstRoot) {
  const GFContext_8u& gf = *omega.field;
  const LogDomain logs(gf);
  const std::uint32_t order = gf.q - 1;
  // 2 - b, made non-negative by adding the multiplicative order q - 1.
  const std::uint32_t a = gfFoldExponent(order + 2 - logFirstRoot, gf.m);
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint32_t e = roots[j];  // log X, below q - 1
    const auto logY = static_cast<std::uint16_t>(order - e);  // Y = 1 / X
    const std::uint8_t den = evaluateAtLog(derivative, logY, logs);
    if (den == 0) return false;
    // X^(2-b) Omega(Y) / Lambda'(Y), as one sum of logarithms below 3(q - 1).
    const std::uint32_t logF = a == 0 ? 0 : gfFoldExponent(std::uint64_t{e} * a, gf.m);
    const std::uint8_t num = evaluateAtLog(omega, logY, logs);
    values[j] = num == 0 ? 0 : gf.expTable[gfFoldExponent(std::uint64_t{logF} + logs.log(num) + logs.logInverse(den), gf.m)];
  }
  return true;
}

}  // namespace voks
