#include "rs/decode/rs_chien_forney.hpp"

#include <algorithm>
#include <array>

#include "rs/decode/rs_log_domain.hpp"
#include "rs/decode/rs_power_sums.hpp"

namespace voks {
namespace {

// L_0 + L_1 x (L_1 non-zero) vanishes only at L_0 / L_1, the inverse of
// X = L_1 / L_0: a root of the code when X's exponent is below n.
std::int32_t linearRoot(std::uint8_t* roots, const std::uint8_t* coeffs, std::int32_t n, const GFContext_8u& gf) {
  if (coeffs[0] == 0) return 0;
  const std::uint8_t* log = gf.logTable;
  const std::uint32_t order = gf.q - 1;
  const std::uint32_t e = gfReduce(log[coeffs[1]] + (order - log[coeffs[0]]), gf.q) % order;
  if (e >= static_cast<std::uint32_t>(n)) return 0;
  roots[0] = static_cast<std::uint8_t>(e);
  return 1;
}

}  // namespace

std::int32_t rsChienSearch(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n) {
  const GFContext_8u& gf = *locator.field;
  const std::int32_t degree = locator.degree;
  if (degree == 0) return 0;
  if (degree == 1) return linearRoot(roots, locator.coeffs, n, gf);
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

// values[g] := p(alpha^logX[g]) for G points at once by Horner's rule, the G
// chains interleaved so that their look-ups overlap.
template <std::int32_t G>
void evaluateAtLogs(std::uint8_t* values, const PolyGF_8u& p, const std::uint16_t* logX, const LogDomain& logs) {
  const std::uint8_t* c = p.coeffs;
  const std::int32_t degree = p.degree;
  std::uint8_t v[G];
  for (std::int32_t g = 0; g < G; ++g) v[g] = c[degree];
  for (std::int32_t i = degree - 1; i >= 0; --i)
    for (std::int32_t g = 0; g < G; ++g) v[g] = logs.mulByLog(v[g], logX[g]) ^ c[i];
  for (std::int32_t g = 0; g < G; ++g) values[g] = v[g];
}

// The points in groups of 4, then of 2 and 1.
template <std::int32_t G>
void evaluateAll(std::uint8_t* values, const PolyGF_8u& p, const std::uint16_t* logX, std::int32_t count,
                 const LogDomain& logs) {
  std::int32_t j = 0;
  for (; j + G <= count; j += G) evaluateAtLogs<G>(values + j, p, logX + j, logs);
  if constexpr (G > 1) evaluateAll<G / 2>(values + j, p, logX + j, count - j, logs);
}

}  // namespace

bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, std::uint32_t logFirstRoot) {
  const GFContext_8u& gf = *omega.field;
  const LogDomain logs(gf);
  const std::uint32_t order = gf.q - 1;
  const auto points = static_cast<std::size_t>(count);
  std::array<std::uint16_t, 256> logY{};  // Y = 1 / X at each root
  for (std::size_t j = 0; j < points; ++j) logY[j] = static_cast<std::uint16_t>(order - roots[j]);
  std::array<std::uint8_t, 256> den, num;
  evaluateAll<4>(den.data(), derivative, logY.data(), count, logs);
  for (std::size_t j = 0; j < points; ++j)
    if (den[j] == 0) return false;
  evaluateAll<4>(num.data(), omega, logY.data(), count, logs);
  // 2 - b, made non-negative by adding the multiplicative order q - 1.
  const std::uint32_t a = gfFoldExponent(order + 2 - logFirstRoot, gf.m);
  for (std::size_t j = 0; j < points; ++j) {
    // X^(2-b) Omega(Y) / Lambda'(Y), as one sum of logarithms.
    const std::uint32_t logF = a == 0 ? 0 : gfFoldExponent(std::uint64_t{roots[j]} * a, gf.m);
    values[j] = num[j] == 0 ? 0
                            : gf.expTable[gfFoldExponent(std::uint64_t{logF} + logs.log(num[j]) +
                                                             logs.logInverse(den[j]), gf.m)];
  }
  return true;
}

}  // namespace voks
