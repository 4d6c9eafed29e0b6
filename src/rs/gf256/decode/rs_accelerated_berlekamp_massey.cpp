// The iterations carry, beside Lambda and B, their products with the
// syndrome polynomial s = 1 + S(x) up to x^p: PL = Lambda s and PB = B s.
// Every update of Lambda and B is linear, so the same update keeps the
// products right, and the discrepancy of iteration j, the sum of
// Lambda_i S_(j-i), is simply coefficient j of PL: no sum per iteration.
// At the end PL is the evaluator Lambda (1 + S) mod x^(p+1) itself.
//
// Up to 16 kCompositeIterationGroups parity symbols, one kernel call runs
// every iteration with the four polynomials in registers, each without its
// constant term (1 for Lambda and PL, 0 for B and PB), so that p
// coefficients fill whole groups. Another call before it multiplies 1 and s
// by the erasure factors, giving the starting Lambda = Gamma and PL.
//
// Beyond, each polynomial and its product form one row in memory: the
// polynomial's slots, al(p + 3) of them, then the product's al(p + 1). A
// row is updated as a whole by one kernel call per iteration, which builds
// the tables of its two scalars once for both halves. Lambda and B stay
// zero above their degrees (at most p + 1) within their slots, and the
// product's bytes above x^p are never read, so no part of a row needs
// clearing. B's row lives at a moving start: multiplying B and PB by x
// lowers the start by one and puts a zero there. B's top slot, zero, then
// becomes PB's constant term, which x PB has zero too. The row starts 256
// bytes in, and at most p <= 254 shifts follow.
#include "rs/gf256/decode/rs_accelerated_berlekamp_massey.hpp"

#include <array>
#include <cstring>
#include <utility>

#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/decode/rs_accelerated_erasures.hpp"
#include "rs/gf256/decode/rs_accelerated_groups.hpp"

namespace voks {
namespace {

constexpr std::size_t kShiftRoom = 256;
constexpr std::size_t kRowRoom = 2 * 256 + 32;

using Row = std::array<std::uint8_t, kRowRoom>;
using ShiftedRow = std::array<std::uint8_t, kShiftRoom + kRowRoom>;

// product := lambda s mod x^(p+1), lambda of degree rho; writes up to 15
// bytes past al(p + 1).
void multiplyBySyndromes(std::uint8_t* product, const std::uint8_t* lambda, std::int32_t rho, const PolyGF_8u& s,
                         std::int32_t parity, const CompositeKernels& kernels) {
  for (std::int32_t i = 0; i <= rho; ++i)
    if (lambda[i] != 0) kernels.compositeScaleAdd(product + i, s.coeffs, parity + 1 - i, lambda[i]);
}

void copyOut(PolyGF_8u& p, const std::uint8_t* coeffs, std::int32_t slots) {
  const std::int32_t degree = polyTopDegree(coeffs, slots - 1);
  std::memcpy(p.coeffs, coeffs, static_cast<std::size_t>(degree) + 1);
  p.degree = degree;
}

// s's slots above its degree up to x^p hold zero syndromes, in an array
// zero past them to the end of their group. Only the bytes that the steps
// read are set: the array is large for short codes.
using Syndromes = std::array<std::uint8_t, 256 + 32>;

PolyGF_8u paddedSyndromes(Syndromes& syndromes, const PolyGF_8u& s, std::int32_t parity) {
  std::memcpy(syndromes.data(), s.coeffs, static_cast<std::size_t>(parity) + 1);
  std::memset(syndromes.data() + parity + 1, 0, static_cast<std::size_t>(rsAlign16(parity + 1) - parity - 1));
  return polyView(s.field, syndromes.data(), parity + 1, s.degree);
}

// Gamma and Gamma s mod x^(p+1), the starting Lambda and PL, come out of
// one kernel call: each erasure factor multiplies both rows, and the
// coefficients up to x^p of the product are exact. Every size but the
// start rows' and the erasures' is a constant of Groups = al(p) / 16, so
// no copy or clearing goes through a call.
template <int Groups>
void iterateInRegisters(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& gamma, const PolyGF_8u& s,
                        const ErasureList& erasures, const RSDecodeContext_8u& rs, const CompositeKernels& kernels) {
  constexpr std::size_t kSize = 16 * Groups;
  const std::int32_t parity = rsParity(rs);
  const std::int32_t rho = erasures.count;
  const std::int32_t startGroups = compositeGroups(parity + 1);  // Groups or Groups + 1
  // Cleared whole while that takes a few moves; beyond, only what is used.
  alignas(16) std::array<std::uint8_t, 32 * (Groups + 1)> start;
  if constexpr (Groups == 1)
    start.fill(0);
  else
    std::memset(start.data(), 0, 32 * static_cast<std::size_t>(startGroups));
  rsAcceleratedErasureStart(start.data(), startGroups, s, erasures, rs);
  const std::uint8_t* gammaRow = start.data();
  const std::uint8_t* startProduct = gammaRow + 16 * startGroups;
  if (rho != 0) {
    std::memcpy(gamma.coeffs, gammaRow, static_cast<std::size_t>(rho) + 1);
    gamma.degree = rho;
  }

  alignas(16) std::array<std::uint8_t, 4 * kSize> rows;
  std::uint8_t* lambdaRow = rows.data();
  std::uint8_t* productRow = lambdaRow + kSize;
  std::uint8_t* correctionRow = productRow + kSize;
  std::uint8_t* correctionProductRow = correctionRow + kSize;
  // Lambda and PL past their constant terms; B = x Lambda and PB = x PL,
  // whose coefficient i + 1 is that one's i.
  placeAfterDroppingFirst(lambdaRow, gammaRow, rho + 1, Groups);
  placeAfterDroppingFirst(productRow, startProduct, parity + 1, Groups);
  copyGroups(correctionRow, gammaRow, Groups);
  copyGroups(correctionProductRow, startProduct, Groups);
  kernels.compositeBerlekampMasseyIterations(lambdaRow, Groups, rho, parity);
  lambda.degree = placeAfterFirst(lambda.coeffs, 1, lambdaRow, parity);
  omega.degree = placeAfterFirst(omega.coeffs, 1, productRow, parity);
}

// lambda enters as Gamma.
void iterateInMemory(PolyGF_8u& lambda, PolyGF_8u& omega, const PolyGF_8u& s, const RSDecodeContext_8u& rs,
                     const CompositeKernels& kernels) {
  const std::int32_t parity = rsParity(rs);
  const std::uint8_t* exp = rs.compositeExp;
  const std::uint8_t* log = rs.compositeLog;
  const std::int32_t rho = lambda.degree;
  const std::int32_t productStart = rsAlign16(parity + 3);
  const std::int32_t rowBytes = productStart + rsAlign16(parity + 1);
  alignas(16) Syndromes syndromes;
  const PolyGF_8u sPadded = paddedSyndromes(syndromes, s, parity);

  alignas(16) Row rows[2];
  std::uint8_t* current = rows[0].data();
  std::uint8_t* candidate = rows[1].data();
  std::memset(current, 0, static_cast<std::size_t>(rowBytes) + 16);
  std::memcpy(current, lambda.coeffs, static_cast<std::size_t>(rho) + 1);
  multiplyBySyndromes(current + productStart, current, rho, sPadded, parity, kernels);

  alignas(16) ShiftedRow correctionRow;
  std::uint8_t* b = correctionRow.data() + kShiftRoom - 1;  // B = x Gamma
  b[0] = 0;
  std::memcpy(b + 1, current, static_cast<std::size_t>(rowBytes) - 1);

  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= parity; ++j) {
    const std::uint8_t delta = current[productStart + j];
    if (delta != 0) {
      // T = Lambda + Delta B and T s = PL + Delta PB; B := Lambda / Delta
      // when the length grows.
      const bool grows = 2 * length < j + rho;
      const std::uint8_t inverse = grows ? exp[255 - log[delta]] : 0;
      kernels.compositeBerlekampMasseyStep(candidate, current, b, rowBytes, delta, inverse);
      if (grows) length = j + rho - length;
      std::swap(current, candidate);
    }
    *--b = 0;
  }
  copyOut(lambda, current, parity + 1);
  copyOut(omega, current + productStart, parity + 1);
}

}  // namespace

void rsAcceleratedBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& gamma, const PolyGF_8u& s,
                                  const ErasureList& erasures, const RSDecodeContext_8u& rs) {
  const CompositeKernels& kernels = compositeKernels();
  static_assert(kCompositeIterationGroups == 4);
  switch (compositeGroups(rsParity(rs))) {
    case 1: return iterateInRegisters<1>(lambda, omega, gamma, s, erasures, rs, kernels);
    case 2: return iterateInRegisters<2>(lambda, omega, gamma, s, erasures, rs, kernels);
    case 3: return iterateInRegisters<3>(lambda, omega, gamma, s, erasures, rs, kernels);
    case 4: return iterateInRegisters<4>(lambda, omega, gamma, s, erasures, rs, kernels);
    default: break;
  }
  gamma.coeffs[0] = 1;
  gamma.degree = 0;
  rsAcceleratedMulErasureFactors(gamma, erasures, rs);
  std::memcpy(lambda.coeffs, gamma.coeffs, static_cast<std::size_t>(gamma.degree) + 1);
  lambda.degree = gamma.degree;
  iterateInMemory(lambda, omega, s, rs, kernels);
}

}  // namespace voks
