#include "rs/decode/rs_chien_forney.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "rs/decode/rs_horner_points.hpp"
#include "rs/decode/kernels/rs_pipeline_kernels.hpp"
#include "rs/decode/rs_power_sums.hpp"

namespace voks {
namespace {

// Below one block of points, the scalar twin is the faster.
constexpr std::int32_t kShortestVectorPoints = 16;

// About how many instructions each vector form of the locator's values
// takes: power sums 200 per term (its first powers and multiplier tables)
// and 7 per term and block of 16 points; the lane form 6m per block (the bit
// multiples of its points) and 4m + 2 per coefficient and block.
bool powerSumsAreCheaper(std::int32_t n, std::int32_t degree, std::int32_t m) {
  const std::int32_t blocks = (n + 15) / 16;
  return degree * (200 + 7 * blocks) < blocks * (6 * m + degree * (4 * m + 2));
}

// The locator's values at the n points alpha^(q-n+i), i = 0 .. n - 1: as
// power sums on a vector level when there are many terms, otherwise by
// Horner's rule at every point, on a vector level from one block of points
// on.
void locatorValues(std::uint8_t* values, const PolyGF_8u& locator, std::int32_t n, const LogDomain& logs) {
  const GFContext_8u& gf = *locator.field;
  const std::int32_t degree = locator.degree;
  const auto first = static_cast<std::uint32_t>(static_cast<std::int32_t>(gf.q) - n);
  if (rsPowerSumsOnVectors(n, static_cast<std::size_t>(degree)) && powerSumsAreCheaper(n, degree, gf.m)) {
    PowerSumTerms terms;
    for (std::int32_t j = 1; j <= degree; ++j) terms.add(gf, locator.coeffs[j], static_cast<std::uint32_t>(j), first);
    std::fill(values, values + n, locator.coeffs[0]);
    rsAccumulatePowerSums(values, n, terms, gf);
    return;
  }
  const CpuLevel level = n < kShortestVectorPoints ? CpuLevel::scalar : cpuLevelInUse();
  rsPipelineKernels(level).locatorValues(values, locator.coeffs, degree, n, first, gf, logs);
}

// A mark in the top bit of every zero byte among the eight at p, byte k in
// bits 8k..8k+7 whatever the machine's byte order: subtracting 1 from every
// byte borrows through the lowest zero byte, setting a top bit that the byte
// did not have. Marks above a zero byte can be false (a byte 1 borrowed
// from), so each is checked; without a zero byte there is none.
std::uint64_t zeroByteMarks(const std::uint8_t* p) {
  std::uint64_t w = 0;
  for (int k = 0; k < 8; ++k) w |= std::uint64_t{p[k]} << (8 * k);
  return (w - 0x0101010101010101u) & ~w & 0x8080808080808080u;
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
  // Point i is the inverse locator of exponent n - 1 - i. The values are
  // scanned eight at a time for a zero, past n over non-zero padding.
  std::array<std::uint8_t, 256 + 8> values;
  locatorValues(values.data(), locator, n, logs);
  std::memset(values.data() + n, 1, 8);
  std::int32_t found = 0;
  for (std::int32_t at = 0; at < n && found < degree; at += 8) {
    for (std::uint64_t marks = zeroByteMarks(values.data() + at); marks != 0 && found < degree; marks &= marks - 1) {
      const std::int32_t i = at + __builtin_ctzll(marks) / 8;
      if (i < n && values[static_cast<std::size_t>(i)] == 0) roots[found++] = static_cast<std::uint8_t>(n - 1 - i);
    }
  }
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
