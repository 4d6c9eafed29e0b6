// With x = (Lambda_1 / Lambda_2) y, the locator Lambda_0 + Lambda_1 x +
// Lambda_2 x^2 becomes a multiple of y^2 + y + c, c = Lambda_0 Lambda_2 /
// Lambda_1^2. Lambda_1 = 0 makes its root double, and Lambda_0 = 0 puts a
// root at 0, no position of the code; otherwise c is not 0, so neither root
// y nor y + 1 is 0 or 1, and their x are distinct and non-zero.
#include "rs/decode/rs_quadratic_roots.hpp"

#include <algorithm>

namespace voks {
namespace {

// a < 3 order.
std::uint32_t reduce(std::uint32_t a, std::uint32_t order) {
  if (a >= order) a -= order;
  return a >= order ? a - order : a;
}

}  // namespace

void rsFillQuadraticRoots(std::uint8_t* table, const GFContext_8u& gf) {
  const std::uint32_t order = gf.q - 1;
  for (std::uint32_t c = 0; c < gf.q; ++c) table[c] = kNoQuadraticRoot;
  table[0] = 0;
  for (std::uint32_t y = 2; y < gf.q; y += 2) {
    const std::uint8_t square = gf.expTable[reduce(2u * gf.logTable[y], order)];
    table[static_cast<std::uint8_t>(square ^ y)] = static_cast<std::uint8_t>(y);
  }
}

std::int32_t rsQuadraticRoots(std::uint8_t* roots, const std::uint8_t* coeffs, std::int32_t n,
                              const std::uint8_t* table, const std::uint8_t* exp, const std::uint8_t* log,
                              std::uint32_t order) {
  const std::uint8_t l0 = coeffs[0], l1 = coeffs[1], l2 = coeffs[2];
  if (l0 == 0 || l1 == 0) return 0;
  const std::uint32_t logL1 = log[l1];
  const std::uint32_t logC = reduce(reduce(log[l0] + log[l2], order) + 2u * (order - logL1), order);
  const std::uint8_t y = table[exp[logC]];
  if (y == kNoQuadraticRoot) return 0;
  // x = (Lambda_1 / Lambda_2) y is 1 / X, so e = log X = -log x.
  const std::uint32_t logRatio = reduce(logL1 + order - log[l2], order);
  const std::uint32_t e0 = reduce(2u * order - logRatio - log[y], order);
  const std::uint32_t e1 = reduce(2u * order - logRatio - log[static_cast<std::uint8_t>(y ^ 1u)], order);
  const auto length = static_cast<std::uint32_t>(n);
  if (e0 >= length || e1 >= length) return 0;
  roots[0] = static_cast<std::uint8_t>(std::max(e0, e1));
  roots[1] = static_cast<std::uint8_t>(std::min(e0, e1));
  return 2;
}

std::int32_t rsQuadraticRoots(std::uint8_t* roots, const PolyGF_8u& locator, std::int32_t n,
                              const std::uint8_t* table) {
  const GFContext_8u& gf = *locator.field;
  return rsQuadraticRoots(roots, locator.coeffs, n, table, gf.expTable, gf.logTable, gf.q - 1);
}

}  // namespace voks
