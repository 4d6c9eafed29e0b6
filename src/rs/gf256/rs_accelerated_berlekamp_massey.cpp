// The iterations carry, beside Lambda and B, their products with the
// syndrome polynomial s = 1 + S(x) up to x^p: PL = Lambda s and PB = B s.
// Every update of Lambda and B is linear, so the same update keeps the
// products right, and the discrepancy of iteration j, the sum of
// Lambda_i S_(j-i), is simply coefficient j of PL: no sum per iteration.
// At the end PL is the evaluator Lambda (1 + S) mod x^(p+1) itself.
//
// Lambda, B and their candidates live in local arrays, kept zero above
// their degrees up to the end of their last group, so that the kernels'
// whole groups compute only zero products there. B and PB live at moving
// starts: multiplying by x lowers the start by one and puts a zero there,
// instead of moving the coefficients. They start 256 bytes in, and at most
// p <= 254 shifts follow. The products' coefficients above x^p are never
// read.
#include "rs/gf256/rs_accelerated_berlekamp_massey.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/composite_kernels.hpp"

namespace voks {
namespace {

constexpr std::size_t kShiftRoom = 256;

using Coefficients = std::array<std::uint8_t, 256 + 32>;
using ShiftedCoefficients = std::array<std::uint8_t, kShiftRoom + 256 + 32>;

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

// product := lambda s mod x^(p+1), lambda of degree rho.
void multiplyBySyndromes(std::uint8_t* product, const std::uint8_t* lambda, std::int32_t rho, const PolyGF_8u& s,
                         std::int32_t parity, const CompositeKernels& kernels) {
  std::memset(product, 0, static_cast<std::size_t>(rsAlign16(parity + 1)));
  for (std::int32_t i = 0; i <= rho; ++i)
    if (lambda[i] != 0) kernels.compositeScaleAdd(product + i, s.coeffs, parity + 1 - i, lambda[i]);
}

}  // namespace

void rsAcceleratedBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, const PolyGF_8u& s,
                                  const RSDecodeContext_8u& rs) {
  const CompositeKernels& kernels = compositeKernels();
  const std::uint8_t* exp = rs.compositeExp;
  const std::uint8_t* log = rs.compositeLog;
  const std::int32_t parity = rs.n - rs.k;
  const std::int32_t rho = lambda.degree;
  // s's slots above its degree up to x^p hold zero syndromes.
  alignas(16) Coefficients syndromes{};
  std::memcpy(syndromes.data(), s.coeffs, static_cast<std::size_t>(parity) + 1);
  const PolyGF_8u sPadded = polyView(s.field, syndromes.data(), parity + 1, s.degree);

  alignas(16) Coefficients lambdaSlots[2]{}, productSlots[2]{};
  std::uint8_t* current = lambdaSlots[0].data();
  std::uint8_t* candidate = lambdaSlots[1].data();
  std::uint8_t* product = productSlots[0].data();
  std::uint8_t* candidateProduct = productSlots[1].data();
  std::memcpy(current, lambda.coeffs, static_cast<std::size_t>(rho) + 1);
  std::int32_t degree = rho;
  multiplyBySyndromes(product, current, rho, sPadded, parity, kernels);

  alignas(16) ShiftedCoefficients correctionSlots{}, correctionProductSlots{};
  std::uint8_t* b = correctionSlots.data() + kShiftRoom - 1;  // B = x Gamma
  std::uint8_t* bProduct = correctionProductSlots.data() + kShiftRoom - 1;
  std::memcpy(b + 1, current, static_cast<std::size_t>(rho) + 1);
  std::memcpy(bProduct + 1, product, static_cast<std::size_t>(parity));
  std::int32_t bDegree = rho + 1;

  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= parity; ++j) {
    const std::uint8_t delta = product[j];
    if (delta != 0) {
      // T = Lambda + Delta B, of degree at most p, and T s = PL + Delta PB.
      const std::int32_t top = std::max(degree, bDegree);
      const std::int32_t scaled = rsAlign16(bDegree + 1), groups = rsAlign16(top + 1);
      kernels.compositeScale(candidate, b, bDegree + 1, delta);
      if (groups > scaled) std::memset(candidate + scaled, 0, static_cast<std::size_t>(groups - scaled));
      addGroups(candidate, current, degree);
      kernels.compositeScale(candidateProduct, bProduct, parity + 1, delta);
      addGroups(candidateProduct, product, parity);
      if (2 * length < j + rho) {
        const std::uint8_t inverse = exp[255 - log[delta]];
        kernels.compositeScale(b, current, degree + 1, inverse);
        if (bDegree > degree) std::memset(b + degree + 1, 0, static_cast<std::size_t>(bDegree - degree));
        kernels.compositeScale(bProduct, product, parity + 1, inverse);
        bDegree = degree;
        length = j + rho - length;
      }
      std::swap(current, candidate);
      std::swap(product, candidateProduct);
      // The old Lambda's slots above the new degree are cleared on its next
      // use as the candidate (the memset above covers them).
      degree = polyTopDegree(current, std::min(top, parity));
      if (groups > rsAlign16(degree + 1))
        std::memset(current + degree + 1, 0, static_cast<std::size_t>(groups - degree - 1));
    }
    *--b = 0;
    *--bProduct = 0;
    ++bDegree;
  }
  std::memcpy(lambda.coeffs, current, static_cast<std::size_t>(degree) + 1);
  lambda.degree = degree;
  const std::int32_t omegaDegree = polyTopDegree(product, parity);
  std::memcpy(omega.coeffs, product, static_cast<std::size_t>(omegaDegree) + 1);
  omega.degree = omegaDegree;
}

}  // namespace voks
