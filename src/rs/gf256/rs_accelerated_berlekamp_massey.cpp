// B, the correction polynomial kept multiplied by x, lives at a moving start
// in a local array: multiplying it by x lowers the start by one and puts a
// zero there, instead of moving its coefficients. It starts 256 bytes in, and
// at most p <= 254 shifts follow; a reload by Delta^-1 Lambda writes whole
// groups from the current start, at most al(p + 1) bytes.
//
// The candidate Lambda + Delta B is formed in a local array too, so that no
// kernel's whole groups reach past a work area.
#include "rs/gf256/rs_accelerated_berlekamp_massey.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "rs/gf256/composite_kernels.hpp"

namespace voks {
namespace {

constexpr std::size_t kCorrectionStart = 256;

struct Tables {
  const std::uint8_t* exp;
  const std::uint8_t* log;
  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const {
    if (a == 0 || b == 0) return 0;
    const std::uint32_t s = std::uint32_t{log[a]} + log[b];
    return exp[s > 255 ? s - 255 : s];
  }
};

// Delta = sum over i of Lambda_i S_(j-i), S_m = 0 above the degree of s.
std::uint8_t discrepancy(const std::uint8_t* lambda, std::int32_t lambdaDegree, const PolyGF_8u& s, std::int32_t j,
                         const Tables& t) {
  std::uint8_t delta = 0;
  for (std::int32_t i = std::max(0, j - s.degree); i <= lambdaDegree; ++i) delta ^= t.mul(lambda[i], s.coeffs[j - i]);
  return delta;
}

std::int32_t normalisedDegree(const std::uint8_t* coeffs, std::int32_t degree) {
  while (degree > 0 && coeffs[degree] == 0) --degree;
  return degree;
}

// omega := lambda (1 + S) mod x^(p+1), accumulated by whole groups in the
// local array; products past coefficient c fall into its room and are
// dropped.
void evaluator(PolyGF_8u& omega, const std::uint8_t* lambda, std::int32_t lambdaDegree, const PolyGF_8u& s,
               std::int32_t parity, const CompositeKernels& kernels) {
  alignas(16) std::array<std::uint8_t, 256 + 32> sum;
  const std::int32_t top = std::min(lambdaDegree + s.degree, parity);
  std::memset(sum.data(), 0, static_cast<std::size_t>(top) + 1);
  std::int32_t width = std::min(s.degree + 1, parity + 1);
  for (std::int32_t i = 0; i <= lambdaDegree && i <= top; ++i) {
    if (width + i > top + 1) --width;
    if (lambda[i] != 0) kernels.compositeScaleAdd(sum.data() + i, s.coeffs, width, lambda[i]);
  }
  const std::int32_t degree = normalisedDegree(sum.data(), top);
  std::memcpy(omega.coeffs, sum.data(), static_cast<std::size_t>(degree) + 1);
  omega.degree = degree;
}

}  // namespace

void rsAcceleratedBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, const PolyGF_8u& s,
                                  const RSDecodeContext_8u& rs) {
  const CompositeKernels& kernels = compositeKernels();
  const Tables t{rs.compositeExp, rs.compositeLog};
  const std::int32_t parity = rs.n - rs.k;
  std::uint8_t* lambdaCoeffs = lambda.coeffs;
  std::int32_t lambdaDegree = lambda.degree;
  const std::int32_t rho = lambdaDegree;

  alignas(16) std::array<std::uint8_t, kCorrectionStart + 256 + 32> correction{};
  std::uint8_t* b = correction.data() + kCorrectionStart - 1;  // B = x Gamma
  std::memcpy(b + 1, lambdaCoeffs, static_cast<std::size_t>(rho) + 1);
  std::int32_t bDegree = rho + 1;
  alignas(16) std::array<std::uint8_t, 256 + 32> candidate;

  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= parity; ++j) {
    const std::uint8_t delta = discrepancy(lambdaCoeffs, lambdaDegree, s, j, t);
    if (delta != 0) {
      kernels.compositeScale(candidate.data(), b, bDegree + 1, delta);
      // The whole groups also scaled whatever lies past B's degree.
      for (std::int32_t i = bDegree + 1; i <= lambdaDegree; ++i) candidate[static_cast<std::size_t>(i)] = 0;
      for (std::int32_t i = 0; i <= lambdaDegree; ++i) candidate[static_cast<std::size_t>(i)] ^= lambdaCoeffs[i];
      const std::int32_t candidateDegree = normalisedDegree(candidate.data(), std::max(lambdaDegree, bDegree));
      if (2 * length < j + rho) {
        kernels.compositeScale(b, lambdaCoeffs, lambdaDegree + 1, t.exp[255 - t.log[delta]]);
        bDegree = lambdaDegree;
        length = j + rho - length;
      }
      std::memcpy(lambdaCoeffs, candidate.data(), static_cast<std::size_t>(candidateDegree) + 1);
      lambdaDegree = candidateDegree;
    }
    *--b = 0;
    ++bDegree;
  }
  lambda.degree = lambdaDegree;
  evaluator(omega, lambdaCoeffs, lambdaDegree, s, parity, kernels);
}

}  // namespace voks
