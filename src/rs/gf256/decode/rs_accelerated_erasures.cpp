#include "rs/gf256/decode/rs_accelerated_erasures.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/decode/rs_accelerated_groups.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {

// P := P times the erasures' factors (1 + X x), keeping the coefficients up
// to x^p: the slots past P's degree are cleared up to the end of the group
// of x^p first, as the kernels need zeros there. Coefficients past x^p come
// out of the kernels wrong once P reaches degree p, and are never kept.
// Up to kCompositeFactorGroups groups, P stays in registers for all the
// factors; beyond, two at a time as 1 + (X + X') x + X X' x^2 with
// compositeMulQuadratic and a last odd one with compositeMulLinear.
void rsAcceleratedMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures, const RSDecodeContext_8u& rs) {
  if (erasures.count == 0) return;
  const CompositeKernels& kernels = compositeKernels();
  const std::int32_t parity = rsParity(rs);
  std::int32_t degree = p.degree;
  std::memset(p.coeffs + degree + 1, 0, static_cast<std::size_t>(rsAlign16(parity + 1) - degree - 1));
  const auto exponent = [&erasures](std::int32_t i) -> std::uint32_t {
    return erasures.exponents[static_cast<std::size_t>(i)];
  };
  if (compositeGroups(parity + 1) <= kCompositeFactorGroups) {
    std::array<std::uint8_t, 255> factors;
    for (std::int32_t i = 0; i < erasures.count; ++i)
      factors[static_cast<std::size_t>(i)] = rs.compositeExp[exponent(i)];
    kernels.compositeMulFactors[0](p.coeffs, compositeGroups(parity + 1), 1, factors.data(), erasures.count);
    p.degree = std::min(degree + erasures.count, parity);
    polyNormalise(p);
    return;
  }
  std::int32_t i = 0;
  for (; i + 1 < erasures.count; i += 2) {
    const std::uint8_t x = rs.compositeExp[exponent(i)], y = rs.compositeExp[exponent(i + 1)];
    const std::uint8_t product = rs.compositeExp[(exponent(i) + exponent(i + 1)) % 255u];
    kernels.compositeMulQuadratic(p.coeffs, degree + 1, static_cast<std::uint8_t>(x ^ y), product);
    degree = std::min(degree + 2, parity);
  }
  if (i < erasures.count) {
    kernels.compositeMulLinear(p.coeffs, degree + 1, rs.compositeExp[exponent(i)]);
    degree = std::min(degree + 1, parity);
  }
  p.degree = degree;
  polyNormalise(p);
}

void rsAcceleratedErasureStart(std::uint8_t* rows, std::int32_t groups, const PolyGF_8u& s,
                               const ErasureList& erasures, const RSDecodeContext_8u& rs) {
  const auto rowBytes = 16 * static_cast<std::size_t>(groups);
  placeOne(rows);
  copyGroups(rows + rowBytes, s.coeffs, groups);
  if (erasures.count == 0) return;
  std::array<std::uint8_t, 255> factors;
  for (std::int32_t i = 0; i < erasures.count; ++i)
    factors[static_cast<std::size_t>(i)] = rs.compositeExp[erasures.exponents[static_cast<std::size_t>(i)]];
  compositeKernels().compositeMulFactors[1](rows, groups, 2, factors.data(), erasures.count);
}

// s reaches degree p at most, so its p + 1 coefficients fill the row.
void rsAcceleratedModifySyndromes(PolyGF_8u& s, PolyGF_8u& gamma, const ErasureList& erasures,
                                  const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  const std::int32_t groups = compositeGroups(parity + 1);
  if (groups > kCompositeFactorGroups) {
    gamma.coeffs[0] = 1;
    gamma.degree = 0;
    rsAcceleratedMulErasureFactors(gamma, erasures, rs);
    rsAcceleratedMulErasureFactors(s, erasures, rs);
    return;
  }
  alignas(16) std::array<std::uint8_t, 32 * kCompositeFactorGroups> rows;
  std::memset(rows.data(), 0, 32 * static_cast<std::size_t>(groups));
  rsAcceleratedErasureStart(rows.data(), groups, s, erasures, rs);
  std::memcpy(gamma.coeffs, rows.data(), static_cast<std::size_t>(erasures.count) + 1);
  gamma.degree = erasures.count;
  std::memcpy(s.coeffs, rows.data() + 16 * groups, static_cast<std::size_t>(parity) + 1);
  s.degree = parity;
  polyNormalise(s);
}

// lambda Gamma is the sum of lambda_i x^i Gamma, of degree at most p: the
// locator that Euclid leaves has degree at most p - floor((p + rho) / 2) <=
// p - rho. Gamma's copy is zero past its degree for the kernel's whole
// groups, and so is the sum.
void rsAcceleratedMulByErasureLocator(PolyGF_8u& lambda, const PolyGF_8u& gamma, const ErasureList&,
                                      const RSDecodeContext_8u&) {
  const std::int32_t nu = lambda.degree, rho = gamma.degree, degree = nu + rho;
  const CompositeKernels& kernels = compositeKernels();
  alignas(16) std::array<std::uint8_t, 256 + 32> factor, product;
  std::memcpy(factor.data(), gamma.coeffs, static_cast<std::size_t>(rho) + 1);
  std::memset(factor.data() + rho + 1, 0, 16);
  std::memset(product.data(), 0, static_cast<std::size_t>(rsAlign16(degree + 1)) + 16);
  for (std::int32_t i = 0; i <= nu; ++i)
    if (lambda.coeffs[i] != 0) kernels.compositeScaleAdd(product.data() + i, factor.data(), rho + 1, lambda.coeffs[i]);
  std::memcpy(lambda.coeffs, product.data(), static_cast<std::size_t>(degree) + 1);
  lambda.degree = degree;
  polyNormalise(lambda);
}

// The division leaves no remainder, so its quotient is also the power
// series lambda / gamma cut after x^d, d = deg sigma, and with gamma(0) = 1
// each coefficient comes from the bottom up without an inverse: sigma_i is
// what remains at x^i once gamma times the coefficients below has been taken
// away. Only the remainders up to x^d are kept, so every product reaches at
// most d - i coefficients past x^i, one group for a short sigma.
void rsAcceleratedDivideByErasureLocator(PolyGF_8u& sigma, const PolyGF_8u& lambda, const PolyGF_8u& gamma,
                                         const RSDecodeContext_8u&) {
  const std::int32_t d = lambda.degree - gamma.degree;
  const std::int32_t rho = gamma.degree;
  sigma.coeffs[0] = 1;
  sigma.degree = 0;
  if (d <= 0) return;  // lambda = gamma: both have the constant term 1
  const CompositeKernels& kernels = compositeKernels();
  alignas(16) std::array<std::uint8_t, 256 + 32> rest, factor;  // gamma_1 .. gamma_rho, zero past them
  std::memcpy(rest.data(), lambda.coeffs, static_cast<std::size_t>(d) + 1);
  std::memset(rest.data() + d + 1, 0, 32);  // the kernel's whole groups read past x^d
  std::memcpy(factor.data(), gamma.coeffs + 1, static_cast<std::size_t>(rho));
  std::memset(factor.data() + rho, 0, 32);  // and past gamma_rho
  for (std::int32_t i = 1; i <= d; ++i) {
    const std::uint8_t below = rest[static_cast<std::size_t>(i - 1)];
    if (below != 0) kernels.compositeScaleAdd(rest.data() + i, factor.data(), std::min(rho, d - i + 1), below);
    sigma.coeffs[i] = rest[static_cast<std::size_t>(i)];
  }
  sigma.degree = d;
  polyNormalise(sigma);
}

}  // namespace voks
