// Beyond the degrees that the formulas solve, the locator at beta^i for the points i = 256 - n .. 255,
// the inverse locators of the exponents n - 1 .. 0 of the code's positions,
// 16 consecutive points per group. By Horner's rule at the points themselves
// up to the kernels' hornerPointGroups; beyond, as the sum of the terms
// Lambda_j beta^(ij): with R_l = beta^(256 - n + l), the point of lane l in
// the first group, term j has the lanes Lambda_j R_l^j there, and steps by
// beta^(16 j) from group to group.
#include "rs/gf256/decode/rs_accelerated_chien.hpp"

#include <array>
#include <bit>
#include <cstring>

#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/field/gf256_exponents.hpp"
#include "rs/gf256/decode/rs_accelerated_roots.hpp"

namespace voks {
namespace {

constexpr std::int32_t kMaxGroups = 16;
using PointValues = std::array<std::uint8_t, 16 * kMaxGroups>;

// The multiplier forms of the first group's points R_l = beta^(first + l).
void firstGroupForms(std::uint8_t* forms, std::uint32_t first, const RSDecodeContext_8u& rs,
                     const CompositeKernels& kernels) {
  alignas(16) std::array<std::uint8_t, 16> points;
  const std::uint8_t* exp = rs.compositeExp;
  if (first + 15 <= 255) {
    std::memcpy(points.data(), exp + first, points.size());
  } else {  // n < 16: the exponents wrap
    for (std::uint32_t l = 0; l < 16; ++l) points[l] = exp[(first + l) % 255];
  }
  kernels.compositeMultiplierForm(forms, points.data(), 16);
}

// The locator at the n points of the code (the lanes past n get the value
// at 0).
void evaluateAtPoints(PointValues& values, const PolyGF_8u& locator, const RSDecodeContext_8u& rs,
                      const CompositeKernels& kernels) {
  const std::int32_t n = rs.n, groups = compositeGroups(n);
  alignas(16) std::array<std::uint8_t, 16 * kMaxGroups> points;
  std::memcpy(points.data(), rs.compositeExp + 256 - n, static_cast<std::size_t>(n));
  std::memset(points.data() + n, 0, static_cast<std::size_t>(16 * groups - n));
  kernels.compositeEvalGroups(values.data(), locator.coeffs, locator.degree + 1, points.data(), groups);
}

// The sums of the terms at every group of the code's points.
void powerSumsAtPoints(PointValues& values, const PolyGF_8u& locator, const RSDecodeContext_8u& rs,
                       const CompositeKernels& kernels) {
  const std::int32_t n = rs.n, degree = locator.degree;
  alignas(16) std::array<std::uint8_t, 64> ratioForms;
  firstGroupForms(ratioForms.data(), static_cast<std::uint32_t>(256 - n), rs, kernels);
  alignas(16) std::array<std::uint8_t, 16 * 255> lanes;
  kernels.compositeGeometricLanes(lanes.data(), locator.coeffs + 1, degree, ratioForms.data());
  std::array<std::uint8_t, 255> steps;  // beta^(16 j) for j = 1 .. degree
  const std::uint8_t* exp = rs.compositeExp;
  for (std::uint32_t t = 0, e = 16; t < static_cast<std::uint32_t>(degree); ++t, e = mod255(e + 16u)) steps[t] = exp[e];
  values.fill(locator.coeffs[0]);
  kernels.compositePowerSums(values.data(), compositeGroups(n), lanes.data(), steps.data(), degree);
}

}  // namespace

std::int32_t rsAcceleratedChienSearch(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  const std::int32_t degree = locator.degree;
  if (degree == 0) return 0;
  const CompositeKernels& kernels = compositeKernels();
  if (degree <= kernels.formulaRootsDegree) return rsLocatorRootsByFormula(roots, locator, rs);
  const std::int32_t n = rs.n;
  const std::int32_t groups = compositeGroups(n);
  alignas(16) PointValues values;
  if (groups <= kernels.hornerPointGroups)
    evaluateAtPoints(values, locator, rs, kernels);
  else
    powerSumsAtPoints(values, locator, rs, kernels);
  std::array<std::uint16_t, kMaxGroups> zeros{};
  kernels.compositeZeroMasks(zeros.data(), values.data(), n);
  // Lanes past n in the last group are no positions of the code.
  const std::int32_t lastLanes = n - 16 * (groups - 1);
  zeros[static_cast<std::size_t>(groups - 1)] &= static_cast<std::uint16_t>((1u << lastLanes) - 1);
  // Four groups' masks to a word, so that bit b of word w stands for point
  // 64 w + b. A locator of degree d has at most d roots, so at most d bits
  // are set.
  std::int32_t found = 0;
  for (std::size_t w = 0; w < static_cast<std::size_t>(groups + 3) / 4; ++w) {
    std::uint64_t mask = 0;
    for (std::size_t q = 0; q < 4; ++q) mask |= std::uint64_t{zeros[4 * w + q]} << (16 * q);
    for (const std::int32_t last = n - 1 - 64 * static_cast<std::int32_t>(w); mask != 0; mask &= mask - 1)
      roots[found++] = static_cast<std::uint8_t>(last - std::countr_zero(mask));
  }
  return found;
}

}  // namespace voks
