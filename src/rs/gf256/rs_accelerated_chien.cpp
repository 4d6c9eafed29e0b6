// From degree 5 on, the locator at beta^i for the points i = 256 - n .. 255,
// the inverse locators of the exponents n - 1 .. 0 of the code's positions:
// the sum of the terms Lambda_j beta^(ij), 16 consecutive points per group.
// Term j has the lanes Lambda_j beta^(j first) (beta^l)^j in the first
// group, and steps by beta^(16 j) from group to group.
#include "rs/gf256/rs_accelerated_chien.hpp"

#include <array>
#include <bit>

#include "rs/gf256/composite_kernels.hpp"
#include "rs/gf256/rs_accelerated_roots.hpp"

namespace voks {
namespace {

std::uint32_t mod255(std::uint32_t e) { return e >= 255u ? e - 255u : e; }  // e < 510

constexpr std::int32_t kMaxGroups = 16;

}  // namespace

std::int32_t rsAcceleratedChienSearch(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  const std::int32_t degree = locator.degree;
  if (degree == 0) return 0;
  if (degree <= kLargestFormulaDegree) return rsLocatorRootsByFormula(roots, locator, rs);
  const std::int32_t n = rs.n;
  const auto first = static_cast<std::uint32_t>(256 - n);
  const std::uint8_t* exp = rs.compositeExp;
  const std::uint8_t* log = rs.compositeLog;
  // The powers of the ratio beta^0 .. beta^15, whose multiplier forms open
  // the power-multiplier area, give the lanes.
  alignas(16) std::array<std::uint8_t, 16 * 255> lanes;
  std::array<std::uint8_t, 255> scalars, steps;
  std::uint32_t shift = 0, step = 0;  // first j and 16 j modulo 255, stepped with j
  for (std::int32_t j = 1; j <= degree; ++j) {
    shift = mod255(shift + first);
    step = mod255(step + 16u);
    const std::uint8_t c = locator.coeffs[j];
    const auto t = static_cast<std::size_t>(j - 1);
    scalars[t] = c == 0 ? 0 : exp[mod255(log[c] + shift)];
    steps[t] = exp[step];
  }
  const CompositeKernels& kernels = compositeKernels();
  kernels.compositeGeometricLanes(lanes.data(), scalars.data(), degree, rs.powerMultipliers);
  alignas(16) std::array<std::uint8_t, 16 * kMaxGroups> values;
  values.fill(locator.coeffs[0]);
  const std::int32_t groups = compositeGroups(n);
  kernels.compositePowerSums(values.data(), groups, lanes.data(), steps.data(), degree);
  std::array<std::uint16_t, kMaxGroups> zeros;
  kernels.compositeZeroMasks(zeros.data(), values.data(), n);
  std::int32_t found = 0;
  for (std::int32_t g = 0; g < groups; ++g)
    for (std::uint32_t mask = zeros[static_cast<std::size_t>(g)]; mask != 0; mask &= mask - 1) {
      const std::int32_t i = 16 * g + std::countr_zero(mask);
      if (i >= n || found == degree) return found;
      roots[found++] = static_cast<std::uint8_t>(n - 1 - i);
    }
  return found;
}

}  // namespace voks
