// Every polynomial of the iterations is kept zero above its degree up to the
// end of its last group, so that the kernels' whole groups compute only zero
// products there: Lambda in its work area (al(p + 1) bytes), B and the
// candidate in local arrays.
//
// B, the correction polynomial kept multiplied by x, lives at a moving start
// in its local array: multiplying it by x lowers the start by one and puts a
// zero there, instead of moving its coefficients. It starts 256 bytes in,
// and at most p <= 254 shifts follow.
//
// The discrepancy sum Lambda_i S_(j-i) runs over a window of the syndromes
// stored in reverse: reversed[p - m] = S_m, so that S_(j-i) =
// reversed[p - j + i].
#include "rs/gf256/rs_accelerated_berlekamp_massey.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/composite_kernels.hpp"

namespace voks {
namespace {

constexpr std::size_t kCorrectionStart = 256;

std::int32_t normalisedDegree(const std::uint8_t* coeffs, std::int32_t degree) {
  while (degree > 0 && coeffs[degree] == 0) --degree;
  return degree;
}

// dst[i] ^= src[i] over whole groups of 16 up to the one holding index top,
// eight bytes at a time.
void addGroups(std::uint8_t* dst, const std::uint8_t* src, std::int32_t top) {
  for (std::int32_t i = 0; i < rsAlign16(top + 1); i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, dst + i, sizeof a);
    std::memcpy(&b, src + i, sizeof b);
    a ^= b;
    std::memcpy(dst + i, &a, sizeof a);
  }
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

// The sum of Lambda_i window_i: independent products, so that their look-ups
// overlap.
std::uint8_t discrepancy(const std::uint8_t* lambda, std::int32_t degree, const std::uint8_t* window,
                         const std::uint8_t* exp, const std::uint8_t* log) {
  std::uint8_t delta = 0;
  for (std::int32_t i = 0; i <= degree; ++i) {
    const std::uint8_t a = lambda[i], b = window[i];
    if (a == 0 || b == 0) continue;
    const std::uint32_t sum = std::uint32_t{log[a]} + log[b];
    delta ^= exp[sum > 255 ? sum - 255 : sum];
  }
  return delta;
}

}  // namespace

void rsAcceleratedBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, const PolyGF_8u& s,
                                  const RSDecodeContext_8u& rs) {
  const CompositeKernels& kernels = compositeKernels();
  const std::uint8_t* exp = rs.compositeExp;
  const std::uint8_t* log = rs.compositeLog;
  const std::int32_t parity = rs.n - rs.k;
  std::uint8_t* lambdaCoeffs = lambda.coeffs;
  std::int32_t lambdaDegree = lambda.degree;
  const std::int32_t rho = lambdaDegree;
  std::memset(lambdaCoeffs + rho + 1, 0, static_cast<std::size_t>(rsAlign16(parity + 1) - rho - 1));

  alignas(16) std::array<std::uint8_t, 2 * 256 + 32> reversed{};
  for (std::int32_t m = 0; m <= s.degree; ++m) reversed[static_cast<std::size_t>(parity - m)] = s.coeffs[m];

  alignas(16) std::array<std::uint8_t, kCorrectionStart + 256 + 32> correction{};
  std::uint8_t* b = correction.data() + kCorrectionStart - 1;  // B = x Gamma
  std::memcpy(b + 1, lambdaCoeffs, static_cast<std::size_t>(rho) + 1);
  std::int32_t bDegree = rho + 1;
  alignas(16) std::array<std::uint8_t, 256 + 32> candidate{};

  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= parity; ++j) {
    const std::uint8_t delta = discrepancy(lambdaCoeffs, lambdaDegree, reversed.data() + parity - j, exp, log);
    if (delta != 0) {
      // T = Delta B + Lambda, of degree at most p (so top <= p), over whole
      // groups: zero above its degree like its two terms.
      const std::int32_t top = std::max(lambdaDegree, bDegree);
      const std::int32_t scaled = rsAlign16(bDegree + 1), groups = rsAlign16(top + 1);
      kernels.compositeScale(candidate.data(), b, bDegree + 1, delta);
      if (groups > scaled) std::memset(candidate.data() + scaled, 0, static_cast<std::size_t>(groups - scaled));
      addGroups(candidate.data(), lambdaCoeffs, lambdaDegree);
      if (2 * length < j + rho) {
        kernels.compositeScale(b, lambdaCoeffs, lambdaDegree + 1, exp[255 - log[delta]]);
        if (bDegree > lambdaDegree)
          std::memset(b + lambdaDegree + 1, 0, static_cast<std::size_t>(bDegree - lambdaDegree));
        bDegree = lambdaDegree;
        length = j + rho - length;
      }
      // Whole groups up to the old and the new top, so that Lambda stays
      // zero above its degree; never past Lambda's area.
      std::memcpy(lambdaCoeffs, candidate.data(),
                  static_cast<std::size_t>(std::min(groups, rsAlign16(parity + 1))));
      lambdaDegree = normalisedDegree(lambdaCoeffs, std::min(top, parity));
    }
    *--b = 0;
    ++bDegree;
  }
  lambda.degree = lambdaDegree;
  evaluator(omega, lambdaCoeffs, lambdaDegree, s, parity, kernels);
}

}  // namespace voks
