// The evaluations of the GFNI level, in the product field: the points and
// the coefficients change representation by one affine instruction per 32,
// every step of Horner's rule is one multiply and one exclusive or, and the
// values change back on the way out.
//
// Every function carries the avx2,gfni target attribute instead of the file
// being compiled for it (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"
#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/kernels/composite_quotients.hpp"

#include "rs/gf256/kernels/composite_partial_groups.hpp"

namespace voks {
namespace {

using Wide = __m256i;
using Half = __m128i;

VOKS_TARGET_GFNI Half loadHalf(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const Half*>(p)); }
VOKS_TARGET_GFNI Wide halves(Half low, Half high) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

VOKS_TARGET_GFNI Wide matrixOf(std::uint64_t matrix) { return _mm256_set1_epi64x(static_cast<long long>(matrix)); }

// The two changes of representation, 32 bytes at a time.
struct Conversions {
  Wide toProduct, toComposite;
};

VOKS_TARGET_GFNI Conversions loadConversions() {
  return {matrixOf(compositeToProductMatrix), matrixOf(productToCompositeMatrix)};
}

VOKS_TARGET_GFNI Wide convert(Wide v, Wide matrix) { return _mm256_gf2p8affine_epi64_epi8(v, matrix, 0); }

// Point groups g and g + 1 (or g alone, in both halves), in the product
// field.
VOKS_TARGET_GFNI Wide productPoints(const std::uint8_t* points, bool pair, const Conversions& c) {
  const Half low = loadHalf(points);
  return convert(halves(low, pair ? loadHalf(points + 16) : low), c.toProduct);
}

VOKS_TARGET_GFNI Wide hornerStep(Wide acc, Wide point, Wide coefficient) {
  return _mm256_xor_si256(_mm256_gf2p8mul_epi8(acc, point), coefficient);
}

// Up to this many coefficients are converted on the stack at once.
constexpr std::int32_t kMaxCoefficients = 256;

// The bytes of span coefficients, a multiple of 32: only those are cleared.
constexpr std::int32_t spanOf(std::int32_t count) { return (count + 31) & ~31; }

// dst[0 .. count - 1] := src[0 .. count - 1], count < 32, by two copies of
// fixed size that overlap as needed: the compiler makes a string
// instruction of a copy of unknown size here, which takes tens of cycles to
// start.
VOKS_TARGET_GFNI void copyTail(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count) {
  const auto n = static_cast<std::size_t>(count);
  if (n >= 16) {
    _mm_storeu_si128(reinterpret_cast<Half*>(dst), _mm_loadu_si128(reinterpret_cast<const Half*>(src)));
    _mm_storeu_si128(reinterpret_cast<Half*>(dst + n - 16),
                     _mm_loadu_si128(reinterpret_cast<const Half*>(src + n - 16)));
  } else if (n >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 8, src + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(dst, src, 2);
    std::memcpy(dst + n - 2, src + n - 2, 2);
  } else if (n == 1) {
    dst[0] = src[0];
  }
}

// dst[0 .. span - 1] := coeffs[0 .. count - 1] in the product field, then
// zeros; span is a multiple of 32, at least count. The last 32 coefficients
// or fewer are gathered in a register's worth of zeros first.
VOKS_TARGET_GFNI void productCoefficients(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                          std::int32_t span, const Conversions& c) {
  std::int32_t i = 0;
  for (; i + 32 <= count; i += 32)
    _mm256_store_si256(reinterpret_cast<Wide*>(dst + i),
                       convert(_mm256_loadu_si256(reinterpret_cast<const Wide*>(coeffs + i)), c.toProduct));
  if (i < count) {
    alignas(32) std::uint8_t last[32] = {};
    copyTail(last, coeffs + i, count - i);
    _mm256_store_si256(reinterpret_cast<Wide*>(dst + i),
                       convert(_mm256_load_si256(reinterpret_cast<const Wide*>(last)), c.toProduct));
    i += 32;
  }
  for (; i < span; i += 32) _mm256_store_si256(reinterpret_cast<Wide*>(dst + i), _mm256_setzero_si256());
}

// Horner's rule at Pairs registers of points, two groups each. Up to two
// registers, whose single chains would leave the multiplier waiting, run
// two chains at z^2 each, the even coefficients and the odd ones, so that
// the dependent steps are half as many; the odd chain's value times z joins
// the even one's. More registers keep it busy with one chain each, and
// would run out of registers with two.
template <int Pairs>
VOKS_TARGET_GFNI void evalPass(Wide (&values)[Pairs], const std::uint8_t* coeffs, std::int32_t count,
                               const Wide (&points)[Pairs]) {
  if constexpr (Pairs > 2) {
    for (int p = 0; p < Pairs; ++p) values[p] = _mm256_set1_epi8(static_cast<char>(coeffs[count - 1]));
    for (std::int32_t i = count - 2; i >= 0; --i) {
      const Wide coefficient = _mm256_set1_epi8(static_cast<char>(coeffs[i]));
      for (int p = 0; p < Pairs; ++p) values[p] = hornerStep(values[p], points[p], coefficient);
    }
  } else {
    Wide squares[Pairs], odd[Pairs];
    for (int p = 0; p < Pairs; ++p) {
      squares[p] = _mm256_gf2p8mul_epi8(points[p], points[p]);
      values[p] = odd[p] = _mm256_setzero_si256();
    }
    for (std::int32_t m = (count + 1) / 2 - 1; m >= 0; --m) {
      const Wide even = _mm256_set1_epi8(static_cast<char>(coeffs[2 * m]));
      const Wide next = _mm256_set1_epi8(static_cast<char>(coeffs[2 * m + 1]));
      for (int p = 0; p < Pairs; ++p) {
        values[p] = hornerStep(values[p], squares[p], even);
        odd[p] = hornerStep(odd[p], squares[p], next);
      }
    }
    for (int p = 0; p < Pairs; ++p) values[p] = _mm256_xor_si256(values[p], _mm256_gf2p8mul_epi8(odd[p], points[p]));
  }
}

// Groups first .. first + 2 Pairs - 1 (the last one alone when odd is set).
template <int Pairs>
VOKS_TARGET_GFNI void evalGroupsPass(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                     const std::uint8_t* pointGroups, bool odd, const Conversions& c) {
  Wide points[Pairs], values[Pairs];
  for (int p = 0; p < Pairs; ++p) points[p] = productPoints(pointGroups + 32 * p, !(odd && p == Pairs - 1), c);
  evalPass(values, coeffs, count, points);
  for (int p = 0; p < Pairs; ++p) {
    const Wide v = convert(values[p], c.toComposite);
    _mm_storeu_si128(reinterpret_cast<Half*>(dst + 32 * p), _mm256_castsi256_si128(v));
    if (!(odd && p == Pairs - 1))
      _mm_storeu_si128(reinterpret_cast<Half*>(dst + 32 * p + 16), _mm256_extracti128_si256(v, 1));
  }
}

// A coefficient of each polynomial, a's in half 0 and b's in half 1.
VOKS_TARGET_GFNI Wide coefficientPair(const std::uint8_t* a, const std::uint8_t* b, std::int32_t i) {
  return halves(_mm_set1_epi8(static_cast<char>(a[i])), _mm_set1_epi8(static_cast<char>(b[i])));
}

// Both polynomials (product-field coefficients, zero from their counts up
// to a common span above count) at one point group in both halves, as two
// chains at z^2 (see evalPass).
VOKS_TARGET_GFNI Wide evalPairAt(const std::uint8_t* a, const std::uint8_t* b, std::int32_t count, Wide points) {
  const Wide squares = _mm256_gf2p8mul_epi8(points, points);
  Wide even = _mm256_setzero_si256(), odd = _mm256_setzero_si256();
  for (std::int32_t m = (count + 1) / 2 - 1; m >= 0; --m) {
    even = hornerStep(even, squares, coefficientPair(a, b, 2 * m));
    odd = hornerStep(odd, squares, coefficientPair(a, b, 2 * m + 1));
  }
  return _mm256_xor_si256(even, _mm256_gf2p8mul_epi8(odd, points));
}

}  // namespace

// Eight groups per pass while eight remain, then one pass for the rest.
VOKS_TARGET_GFNI void gfniCompositeEvalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                              const std::uint8_t* points, std::int32_t groups) {
  const Conversions c = loadConversions();
  count = std::clamp(count, 1, kMaxCoefficients);
  groups = std::max(groups, 1);
  alignas(32) std::uint8_t product[kMaxCoefficients];
  productCoefficients(product, coeffs, count, spanOf(count), c);
  using Pass =
      void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, bool, const Conversions&);
  constexpr Pass kPasses[] = {evalGroupsPass<1>, evalGroupsPass<2>, evalGroupsPass<3>, evalGroupsPass<4>};
  std::int32_t g = 0;
  for (; groups - g >= 8; g += 8) evalGroupsPass<4>(dst + 16 * g, product, count, points + 16 * g, false, c);
  if (g < groups) {
    const std::int32_t left = groups - g;
    kPasses[(left - 1) / 2](dst + 16 * g, product, count, points + 16 * g, left % 2 == 1, c);
  }
}

// One group at a time, both polynomials in one register.
VOKS_TARGET_GFNI void gfniCompositeEvalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA,
                                            std::uint8_t* dstB, const std::uint8_t* b, std::int32_t countB,
                                            const std::uint8_t* points, std::int32_t groups) {
  const Conversions c = loadConversions();
  countA = std::clamp(countA, 1, kMaxCoefficients);
  countB = std::clamp(countB, 1, kMaxCoefficients);
  const std::int32_t count = std::max(countA, countB);
  alignas(32) std::uint8_t productA[kMaxCoefficients], productB[kMaxCoefficients];
  productCoefficients(productA, a, countA, spanOf(count), c);
  productCoefficients(productB, b, countB, spanOf(count), c);
  groups = std::max(groups, 1);
  for (std::int32_t g = 0; g < groups; ++g) {
    const Wide values =
        convert(evalPairAt(productA, productB, count, productPoints(points + 16 * g, false, c)), c.toComposite);
    _mm_storeu_si128(reinterpret_cast<Half*>(dstA + 16 * g), _mm256_castsi256_si128(values));
    _mm_storeu_si128(reinterpret_cast<Half*>(dstB + 16 * g), _mm256_extracti128_si256(values, 1));
  }
}

// Every denominator is tested before any quotient is written; the inverse
// is the affine-inverse instruction's, in the product field.
VOKS_TARGET_GFNI bool gfniCompositeQuotients(std::uint8_t* dst, const std::uint8_t* numerators,
                                             const std::uint8_t* denominators, const std::uint8_t* factors,
                                             std::int32_t count) {
  if (anyZeroByte(denominators, count)) return false;
  const std::int32_t bytes = 16 * compositeGroups(count);
  const Conversions c = loadConversions();
  const Wide identity = matrixOf(kAffineIdentityMatrix);
  for (std::int32_t i = 0; i < bytes; i += 32) {
    const bool pair = i + 32 <= bytes;
    const Wide inverses =
        _mm256_gf2p8affineinv_epi64_epi8(convert(loadGroups(denominators + i, pair), c.toProduct), identity, 0);
    const Wide ratios = _mm256_gf2p8mul_epi8(convert(loadGroups(numerators + i, pair), c.toProduct), inverses);
    const Wide quotients =
        convert(_mm256_gf2p8mul_epi8(ratios, convert(loadGroups(factors + i, pair), c.toProduct)), c.toComposite);
    const Wide live = _mm256_and_si256(quotients, i < count ? liveLanes(count - i) : _mm256_setzero_si256());
    if (pair)
      _mm256_storeu_si256(reinterpret_cast<Wide*>(dst + i), live);
    else
      _mm_storeu_si128(reinterpret_cast<Half*>(dst + i), _mm256_castsi256_si128(live));
  }
  return true;
}

}  // namespace voks
