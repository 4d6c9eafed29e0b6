// The evaluation at point groups on 512-bit registers, in the product field
// (see composite_product_field.hpp): four groups of points per register, up
// to sixteen groups per pass over the coefficients. Each register carries
// two chains of Horner's rule at z^2, one over the even coefficients and one
// over the odd ones, so that a polynomial of degree d takes d / 2 dependent
// steps; the odd chain's value times z joins the even one's at the end.
//
// Every function carries the level's target attribute instead of the file
// being compiled for it (see composite_level_targets.hpp).
//
// GCC 12's 512-bit intrinsics start some results from an undefined
// register, which its own uninitialised-use warning then reports inside
// the intrinsics' header; the warning is off for this file's intrinsics.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/kernels/avx512/composite_kernels_avx512.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_level_targets.hpp"

namespace voks {
namespace {

using Zmm = __m512i;

VOKS_TARGET_AVX512 Zmm convert(Zmm v, std::uint64_t matrix) {
  return _mm512_gf2p8affine_epi64_epi8(v, _mm512_set1_epi64(static_cast<long long>(matrix)), 0);
}

constexpr __mmask64 lowLanes(std::int32_t count) {
  return count >= 64 ? ~__mmask64{0} : (__mmask64{1} << std::max(count, 0)) - 1;
}

// Up to this many coefficients, a multiple of 64.
constexpr std::int32_t kMaxCoefficients = 256;

// product[0 .. count - 1] := coeffs[0 .. count - 1] in the product field,
// then zeros up to the next multiple of 64 (at least count + 1).
VOKS_TARGET_AVX512 void productCoefficients(std::uint8_t* product, const std::uint8_t* coeffs, std::int32_t count) {
  for (std::int32_t i = 0; i <= count && i < kMaxCoefficients; i += 64)
    _mm512_store_si512(product + i, convert(_mm512_maskz_loadu_epi8(lowLanes(count - i), coeffs + i),
                                            compositeToProductMatrix));
}

// The bytes of Registers registers of groups from first on that groups of
// point groups touch: 64 a register, or what is left.
constexpr __mmask64 registerLanes(std::int32_t groups, std::int32_t r) { return lowLanes(16 * (groups - 4 * r)); }

// Registers registers of point groups (groups of them in all, more than
// 4 (Registers - 1)) at the polynomial of count coefficients.
template <int Registers>
VOKS_TARGET_AVX512 void evalPass(std::uint8_t* dst, const std::uint8_t* product, std::int32_t count,
                                 const std::uint8_t* points, std::int32_t groups) {
  Zmm z[Registers], z2[Registers], even[Registers], odd[Registers];
  for (int r = 0; r < Registers; ++r) {
    z[r] = convert(_mm512_maskz_loadu_epi8(registerLanes(groups, r), points + 64 * r), compositeToProductMatrix);
    z2[r] = _mm512_gf2p8mul_epi8(z[r], z[r]);
    even[r] = odd[r] = _mm512_setzero_si512();
  }
  for (std::int32_t m = (count + 1) / 2 - 1; m >= 0; --m) {
    const Zmm e = _mm512_set1_epi8(static_cast<char>(product[2 * m]));
    const Zmm o = _mm512_set1_epi8(static_cast<char>(product[2 * m + 1]));
    for (int r = 0; r < Registers; ++r) {
      even[r] = _mm512_xor_si512(_mm512_gf2p8mul_epi8(even[r], z2[r]), e);
      odd[r] = _mm512_xor_si512(_mm512_gf2p8mul_epi8(odd[r], z2[r]), o);
    }
  }
  for (int r = 0; r < Registers; ++r) {
    const Zmm values = _mm512_xor_si512(even[r], _mm512_gf2p8mul_epi8(odd[r], z[r]));
    _mm512_mask_storeu_epi8(dst + 64 * r, registerLanes(groups, r), convert(values, productToCompositeMatrix));
  }
}

}  // namespace

VOKS_TARGET_AVX512 void avx512CompositeEvalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                                  const std::uint8_t* points, std::int32_t groups) {
  count = std::clamp(count, 1, kMaxCoefficients);
  groups = std::max(groups, 1);
  alignas(64) std::uint8_t product[kMaxCoefficients];
  productCoefficients(product, coeffs, count);
  using Pass = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t);
  static constexpr Pass kPasses[] = {evalPass<1>, evalPass<2>, evalPass<3>, evalPass<4>};
  for (std::int32_t g = 0; g < groups; g += 16) {
    const std::int32_t left = std::min(groups - g, 16);
    kPasses[(left - 1) / 4](dst + 16 * g, product, count, points + 16 * g, left);
  }
}

}  // namespace voks
