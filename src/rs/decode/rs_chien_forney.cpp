#include "rs/decode/rs_chien_forney.hpp"

#include <algorithm>
#include <array>

#include "rs/decode/rs_power_sums.hpp"

namespace voks {
namespace {

// values[j + g] := sum over i of c[Stride i] (alpha^pointLog(j + g))^i, for
// G points at once by Horner's rule, the G chains interleaved so that their
// look-ups overlap. pointLog gives logarithms of at most q - 1.
template <std::int32_t G, std::int32_t Stride, typename PointLog>
void evaluateAtPoints(std::uint8_t* values, const std::uint8_t* c, std::int32_t degree, std::int32_t j,
                      const PointLog& pointLog, const LogDomain& logs) {
  const std::int32_t top = degree - degree % Stride;
  std::uint16_t logX[G];
  std::uint8_t v[G];
  for (std::int32_t g = 0; g < G; ++g) {
    logX[g] = pointLog(j + g);
    v[g] = c[top];
  }
  for (std::int32_t i = top - Stride; i >= 0; i -= Stride)
    for (std::int32_t g = 0; g < G; ++g) v[g] = logs.mulByLog(v[g], logX[g]) ^ c[i];
  for (std::int32_t g = 0; g < G; ++g) values[j + g] = v[g];
}

// The points 0 .. count - 1 in groups of 4, then of 2 and 1.
template <std::int32_t G, std::int32_t Stride = 1, typename PointLog>
void evaluateAll(std::uint8_t* values, const std::uint8_t* c, std::int32_t degree, std::int32_t first,
                 std::int32_t count, const PointLog& pointLog, const LogDomain& logs) {
  std::int32_t j = first;
  for (; j + G <= count; j += G) evaluateAtPoints<G, Stride>(values, c, degree, j, pointLog, logs);
  if constexpr (G > 1) evaluateAll<G / 2, Stride>(values, c, degree, j, count, pointLog, logs);
}

// The locator's values at the n points alpha^(q-n+i), i = 0 .. n - 1: as
// power sums on a vector level when there are enough products, otherwise
// by Horner's rule at each point.
void locatorValues(std::uint8_t* values, const PolyGF_8u& locator, std::int32_t n, const LogDomain& logs) {
  const GFContext_8u& gf = *locator.field;
  const std::int32_t degree = locator.degree;
  const auto first = static_cast<std::uint32_t>(static_cast<std::int32_t>(gf.q) - n);
  if (rsPowerSumsOnVectors(n, static_cast<std::size_t>(degree))) {
    PowerSumTerms terms;
    for (std::int32_t j = 1; j <= degree; ++j) terms.add(gf, locator.coeffs[j], static_cast<std::uint32_t>(j), first);
    std::fill(values, values + n, locator.coeffs[0]);
    rsAccumulatePowerSums(values, n, terms, gf);
    return;
  }
  const auto pointLog = [first](std::int32_t i) { return static_cast<std::uint16_t>(first + static_cast<std::uint32_t>(i)); };
  evaluateAll<4>(values, locator.coeffs, degree, 0, n, pointLog, logs);
}

// e mod (q - 1) for e < (q - 1)^2, folding the bits at and above m twice
// (2^m is 1 modulo q - 1).
std::uint32_t reduceProduct(std::uint32_t e, std::int32_t m, std::uint32_t order) {
  e = (e & order) + (e >> m);
  e = (e & order) + (e >> m);
  return e >= order ? e - order : e;
}

}  // namespace

// L_0 + L_1 x (L_1 non-zero) vanishes only at L_0 / L_1, the inverse of
// X = L_1 / L_0: a root of the code when X's exponent is below n.
std::int32_t rsLinearRoot(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n) {
  const std::uint8_t* coeffs = locator.coeffs;
  if (coeffs[0] == 0) return 0;
  const GFContext_8u& gf = *locator.field;
  const std::uint8_t* log = gf.logTable;
  const std::uint32_t order = gf.q - 1;
  const std::uint32_t e = gfReduce(log[coeffs[1]] + (order - log[coeffs[0]]), gf.q) % order;
  if (e >= static_cast<std::uint32_t>(n)) return 0;
  roots[0] = static_cast<std::uint8_t>(e);
  return 1;
}

std::int32_t rsChienSearch(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n, const LogDomain& logs) {
  const std::int32_t degree = locator.degree;
  if (degree == 0) return 0;
  if (degree == 1) return rsLinearRoot(roots, locator, n);
  // Point i is the inverse locator of exponent n - 1 - i.
  std::array<std::uint8_t, 256> values;
  locatorValues(values.data(), locator, n, logs);
  std::int32_t found = 0;
  for (std::int32_t i = 0; i < n && found < degree; ++i)
    if (values[static_cast<std::size_t>(i)] == 0) roots[found++] = static_cast<std::uint8_t>(n - 1 - i);
  return found;
}

// The derivative of a polynomial over GF(2^m) has zero coefficients at odd
// powers, so it is evaluated as a polynomial in Y^2 over its even ones.
bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, std::uint32_t logFirstRoot, const LogDomain& logs) {
  const GFContext_8u& gf = *omega.field;
  const std::uint32_t order = gf.q - 1;
  const auto points = static_cast<std::size_t>(count);
  // Y = 1 / X at each root, and Y^2.
  const auto logY = [roots, order](std::int32_t j) { return static_cast<std::uint16_t>(order - roots[j]); };
  const auto logY2 = [&logY, order](std::int32_t j) {
    const std::uint32_t twice = 2u * logY(j);
    return static_cast<std::uint16_t>(twice >= order ? twice - order : twice);
  };
  std::array<std::uint8_t, 256> den, num;
  evaluateAll<4, 2>(den.data(), derivative.coeffs, derivative.degree, 0, count, logY2, logs);
  for (std::size_t j = 0; j < points; ++j)
    if (den[j] == 0) return false;
  evaluateAll<4>(num.data(), omega.coeffs, omega.degree, 0, count, logY, logs);
  // 2 - b, made non-negative by adding the multiplicative order q - 1.
  const std::uint32_t a = gfFoldExponent(order + 2 - logFirstRoot, gf.m);
  for (std::size_t j = 0; j < points; ++j) {
    if (num[j] == 0) {
      values[j] = 0;
      continue;
    }
    // X^(2-b) Omega(Y) / Lambda'(Y), as one sum of logarithms: the first two
    // reduced below q - 1, so that adding the third stays inside the table.
    const std::uint32_t logF = reduceProduct(std::uint32_t{roots[j]} * a, gf.m, order);
    const std::uint32_t partial = logF + logs.log(num[j]);
    values[j] = logs.exp(std::size_t{partial >= order ? partial - order : partial} + logs.logInverse(den[j]));
  }
  return true;
}

bool rsForneyValues(std::uint8_t* values, const std::uint8_t* roots, std::int32_t count, const PolyGF_8u& derivative,
                    const PolyGF_8u& omega, std::uint32_t logFirstRoot) {
  const LogTables tables(*omega.field);
  return rsForneyValues(values, roots, count, derivative, omega, logFirstRoot, tables.domain());
}

}  // namespace voks
