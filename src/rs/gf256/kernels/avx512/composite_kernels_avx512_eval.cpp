// The evaluation at point groups on 512-bit registers, in the product field
// (see composite_product_field.hpp): four groups of points per register, up
// to sixteen groups per pass over the coefficients. Each register carries
// two chains of Horner's rule at z^2, one over the even coefficients and one
// over the odd ones, so that a polynomial of degree d takes d / 2 dependent
// steps; the odd chain's value times z joins the even one's at the end.
// Two polynomials at once take four lanes per point (a's even and odd
// chains, then b's), so that a group of 16 points fills a register.
//
// Every function carries the level's target attribute instead of the file
// being compiled for it (see composite_level_targets.hpp). The loops over
// arrays of registers are unrolled by request, so that the arrays stay in
// registers at any optimisation level that a build picks.

#include "rs/gf256/kernels/avx512/avx512_registers.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "rs/gf256/kernels/avx512/composite_kernels_avx512.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {
namespace {

using Zmm = __m512i;

// Up to this many coefficients, a multiple of 64.
constexpr std::int32_t kMaxCoefficients = 256;

// product[0 .. count - 1] := coeffs[0 .. count - 1] in the product field,
// then zeros up to the multiple of 64 above span (at least count).
VOKS_TARGET_AVX512 void productCoefficients(std::uint8_t* product, const std::uint8_t* coeffs, std::int32_t count,
                                            std::int32_t span) {
  for (std::int32_t i = 0; i <= span && i < kMaxCoefficients; i += 64)
    _mm512_store_si512(product + i, affine(_mm512_maskz_loadu_epi8(lowLanes64(count - i), coeffs + i),
                                            compositeToProductMatrix));
}

// The bytes of Registers registers of groups from first on that groups of
// point groups touch: 64 a register, or what is left.
constexpr __mmask64 registerLanes(std::int32_t groups, std::int32_t r) { return lowLanes64(16 * (groups - 4 * r)); }

// Registers registers of point groups (groups of them in all, more than
// 4 (Registers - 1)) at the polynomial of count coefficients.
template <int Registers>
VOKS_TARGET_AVX512 void evalPass(std::uint8_t* dst, const std::uint8_t* product, std::int32_t count,
                                 const std::uint8_t* points, std::int32_t groups) {
  Zmm z[Registers], z2[Registers], even[Registers], odd[Registers];
  #pragma GCC unroll 16
  for (int r = 0; r < Registers; ++r) {
    const Zmm composite = _mm512_maskz_loadu_epi8(registerLanes(groups, r), points + 64 * r);
    z[r] = affine(composite, compositeToProductMatrix);
    z2[r] = affine(composite, compositeToProductPowerMatrices[1]);
    even[r] = odd[r] = _mm512_setzero_si512();
  }
  for (std::int32_t m = (count + 1) / 2 - 1; m >= 0; --m) {
    const Zmm e = _mm512_set1_epi8(static_cast<char>(product[2 * m]));
    const Zmm o = _mm512_set1_epi8(static_cast<char>(product[2 * m + 1]));
    #pragma GCC unroll 16
    for (int r = 0; r < Registers; ++r) {
      even[r] = _mm512_xor_si512(_mm512_gf2p8mul_epi8(even[r], z2[r]), e);
      odd[r] = _mm512_xor_si512(_mm512_gf2p8mul_epi8(odd[r], z2[r]), o);
    }
  }
  #pragma GCC unroll 16
  for (int r = 0; r < Registers; ++r) {
    const Zmm values = _mm512_xor_si512(even[r], _mm512_gf2p8mul_epi8(odd[r], z[r]));
    _mm512_mask_storeu_epi8(dst + 64 * r, registerLanes(groups, r), affine(values, productToCompositeMatrix));
  }
}

// Coefficients 2 m and 2 m + 1 of a, then of b, as the 4 bytes of unit m:
// 16-bit unit 2 i of the pairs from a's unit i, 2 i + 1 from b's.
VOKS_TARGET_AVX512 void interleavePairs(std::uint8_t* quads, const std::uint8_t* a, const std::uint8_t* b,
                                        std::int32_t count) {
  const Zmm low = loadIndices(kPairedUnits);
  const Zmm high = _mm512_add_epi16(low, _mm512_set1_epi16(16));
  for (std::int32_t i = 0; i < std::min(count, kMaxCoefficients); i += 64) {
    const Zmm pa = _mm512_load_si512(a + i), pb = _mm512_load_si512(b + i);
    _mm512_store_si512(quads + 2 * i, _mm512_permutex2var_epi16(pa, low, pb));
    _mm512_store_si512(quads + 2 * i + 64, _mm512_permutex2var_epi16(pa, high, pb));
  }
}

// Groups groups (at most four) of points at both polynomials, whose
// interleaved units of count coefficients are quads.
template <int Groups>
VOKS_TARGET_AVX512 void evalPairPass(std::uint8_t* dstA, std::uint8_t* dstB, const std::uint8_t* quads,
                                     std::int32_t count, const std::uint8_t* points) {
  const Zmm spread = loadIndices(kLanesOver<4>);
  // One in the even chains' lanes, z in the odd ones'.
  const __mmask64 oddChains = 0xAAAAAAAAAAAAAAAAull;
  Zmm z[Groups], z2[Groups], acc[Groups];
  #pragma GCC unroll 16
  for (int g = 0; g < Groups; ++g) {
    const Zmm group = _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(points + 16 * g)));
    const Zmm composite = _mm512_permutexvar_epi8(spread, group);
    z[g] = affine(composite, compositeToProductMatrix);
    z2[g] = affine(composite, compositeToProductPowerMatrices[1]);
    acc[g] = _mm512_setzero_si512();
  }
  for (std::int32_t m = (count + 1) / 2 - 1; m >= 0; --m) {
    int unit;
    std::memcpy(&unit, quads + 4 * m, sizeof unit);
    const Zmm c = _mm512_set1_epi32(unit);
    #pragma GCC unroll 16
    for (int g = 0; g < Groups; ++g) acc[g] = _mm512_xor_si512(_mm512_gf2p8mul_epi8(acc[g], z2[g]), c);
  }
  // a's value of point l in byte 2 l, b's in byte 2 l + 1, then each in
  // its own half.
  const __m256i halves = _mm256_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15, 0, 2, 4, 6, 8, 10, 12,
                                          14, 1, 3, 5, 7, 9, 11, 13, 15);
  #pragma GCC unroll 16
  for (int g = 0; g < Groups; ++g) {
    const Zmm weighted = _mm512_mask_gf2p8mul_epi8(acc[g], oddChains, acc[g], z[g]);
    const Zmm sums = _mm512_xor_si512(weighted, _mm512_srli_epi16(weighted, 8));
    const __m256i values = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(_mm512_cvtepi16_epi8(sums), halves), 0xD8);
    const __m256i composite = affine(values, productToCompositeMatrix);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dstA + 16 * g), _mm256_castsi256_si128(composite));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dstB + 16 * g), _mm256_extracti128_si256(composite, 1));
  }
}

}  // namespace

VOKS_TARGET_AVX512 void avx512CompositeEvalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA,
                                                std::uint8_t* dstB, const std::uint8_t* b, std::int32_t countB,
                                                const std::uint8_t* points, std::int32_t groups) {
  countA = std::clamp(countA, 1, kMaxCoefficients);
  countB = std::clamp(countB, 1, kMaxCoefficients);
  const std::int32_t count = std::max(countA, countB);
  alignas(64) std::uint8_t productA[kMaxCoefficients], productB[kMaxCoefficients];
  productCoefficients(productA, a, countA, count);
  productCoefficients(productB, b, countB, count);
  alignas(64) std::uint8_t quads[2 * kMaxCoefficients];
  interleavePairs(quads, productA, productB, count + 1);
  using Pass = void (*)(std::uint8_t*, std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*);
  static constexpr Pass kPasses[] = {evalPairPass<1>, evalPairPass<2>, evalPairPass<3>, evalPairPass<4>};
  groups = std::max(groups, 1);
  for (std::int32_t g = 0; g < groups; g += 4)
    kPasses[std::min(groups - g, 4) - 1](dstA + 16 * g, dstB + 16 * g, quads, count, points + 16 * g);
}

VOKS_TARGET_AVX512 void avx512CompositeEvalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                                  const std::uint8_t* points, std::int32_t groups) {
  count = std::clamp(count, 1, kMaxCoefficients);
  groups = std::max(groups, 1);
  alignas(64) std::uint8_t product[kMaxCoefficients];
  productCoefficients(product, coeffs, count, count);
  using Pass = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t);
  static constexpr Pass kPasses[] = {evalPass<1>, evalPass<2>, evalPass<3>, evalPass<4>};
  for (std::int32_t g = 0; g < groups; g += 16) {
    const std::int32_t left = std::min(groups - g, 16);
    kPasses[(left - 1) / 4](dst + 16 * g, product, count, points + 16 * g, left);
  }
}

}  // namespace voks
