// The GFNI kernels that multiply rows by scalars: the product of 32
// composite bytes by c is one affine instruction with c's bit matrix (see
// composite_affine_matrices.hpp) in place of two nibble-table look-ups.
// The matrix applies per 64-bit lane, so a register can carry a different
// scalar in each 128-bit half.
//
// Every function carries the avx2,gfni target attribute instead of the file
// being compiled for it (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "rs/gf256/composite_affine_matrices.hpp"
#include "rs/gf256/composite_kernels.hpp"
#include "rs/gf256/composite_kernels_gfni.hpp"

#define VOKS_TARGET_GFNI [[gnu::target("avx2,gfni")]]

namespace voks {
namespace {

using Wide = __m256i;
using Half = __m128i;

VOKS_TARGET_GFNI long long matrixBits(std::uint8_t c) { return static_cast<long long>(compositeMulMatrices[c]); }

// c's matrix in both halves.
VOKS_TARGET_GFNI Wide matrixOf(std::uint8_t c) { return _mm256_set1_epi64x(matrixBits(c)); }
// One matrix per half.
VOKS_TARGET_GFNI Wide matricesOf(std::uint8_t lowHalf, std::uint8_t highHalf) {
  const long long low = matrixBits(lowHalf), high = matrixBits(highHalf);
  return _mm256_setr_epi64x(low, low, high, high);
}

VOKS_TARGET_GFNI Wide mulBy(Wide v, Wide matrix) { return _mm256_gf2p8affine_epi64_epi8(v, matrix, 0); }

VOKS_TARGET_GFNI Wide loadWide(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const Wide*>(p)); }
VOKS_TARGET_GFNI void storeWide(std::uint8_t* p, Wide v) { _mm256_storeu_si256(reinterpret_cast<Wide*>(p), v); }
VOKS_TARGET_GFNI Half loadHalf(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Half*>(p)); }

// One 16-byte group in the low half of a register; the high half is not
// stored.
VOKS_TARGET_GFNI Wide loadGroup(const std::uint8_t* p) { return _mm256_castsi128_si256(loadHalf(p)); }
VOKS_TARGET_GFNI void storeGroup(std::uint8_t* p, Wide v) {
  _mm_storeu_si128(reinterpret_cast<Half*>(p), _mm256_castsi256_si128(v));
}

// The rows' groups two per register, then the last odd one in a half.
template <bool Rescale>
VOKS_TARGET_GFNI void berlekampMasseyRows(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                                          std::int32_t count, Wide byDelta, Wide byInverse) {
  const auto bytes = 16 * static_cast<std::size_t>(compositeGroups(count));
  std::size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const Wide c = loadWide(current + i);
    storeWide(next + i, _mm256_xor_si256(c, mulBy(loadWide(correction + i), byDelta)));
    if (Rescale) storeWide(correction + i, mulBy(c, byInverse));
  }
  if (i == bytes) return;
  const Wide c = loadGroup(current + i);
  storeGroup(next + i, _mm256_xor_si256(c, mulBy(loadGroup(correction + i), byDelta)));
  if (Rescale) storeGroup(correction + i, mulBy(c, byInverse));
}

// Terms pairs of the power sums, one pair per register (the last pair may
// be a single term, the other half's matrix that of zero); the pass adds
// the sum of their lanes into each group once.
template <int Pairs>
VOKS_TARGET_GFNI void powerSumsPass(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                                    const std::uint8_t* steps, std::int32_t terms) {
  Wide step[Pairs], lanes[Pairs];
  for (int p = 0; p < Pairs; ++p) {
    const bool pair = 2 * p + 1 < terms;
    step[p] = matricesOf(steps[2 * p], pair ? steps[2 * p + 1] : 0);
    lanes[p] = _mm256_inserti128_si256(_mm256_castsi128_si256(loadHalf(initial + 32 * p)),
                                       pair ? loadHalf(initial + 32 * p + 16) : _mm_setzero_si128(), 1);
  }
  for (std::int32_t g = 0; g < groups; ++g) {
    Wide sum = lanes[0];
    lanes[0] = mulBy(lanes[0], step[0]);
    for (int p = 1; p < Pairs; ++p) {
      sum = _mm256_xor_si256(sum, lanes[p]);
      lanes[p] = mulBy(lanes[p], step[p]);
    }
    const Half both = _mm_xor_si128(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
    std::uint8_t* out = dst + 16 * g;
    _mm_storeu_si128(reinterpret_cast<Half*>(out), _mm_xor_si128(loadHalf(out), both));
  }
}

}  // namespace

VOKS_TARGET_GFNI void gfniCompositeBerlekampMasseyStep(std::uint8_t* next, const std::uint8_t* current,
                                                       std::uint8_t* correction, std::int32_t count,
                                                       std::uint8_t delta, std::uint8_t inverse) {
  const Wide byDelta = matrixOf(delta);
  if (inverse == 0)
    berlekampMasseyRows<false>(next, current, correction, count, byDelta, byDelta);
  else
    berlekampMasseyRows<true>(next, current, correction, count, byDelta, matrixOf(inverse));
}

// dst += c src over the groups of count, two per register, then a last odd
// one in a half.
VOKS_TARGET_GFNI void gfniCompositeScaleAdd(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count,
                                            std::uint8_t c) {
  const Wide byC = matrixOf(c);
  const auto bytes = 16 * static_cast<std::size_t>(compositeGroups(count));
  std::size_t i = 0;
  for (; i + 32 <= bytes; i += 32) storeWide(dst + i, _mm256_xor_si256(loadWide(dst + i), mulBy(loadWide(src + i), byC)));
  if (i < bytes) storeGroup(dst + i, _mm256_xor_si256(loadGroup(dst + i), mulBy(loadGroup(src + i), byC)));
}

VOKS_TARGET_GFNI void gfniCompositePowerSums(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                                             const std::uint8_t* steps, std::int32_t terms) {
  using Pass = void (*)(std::uint8_t*, std::int32_t, const std::uint8_t*, const std::uint8_t*, std::int32_t);
  constexpr Pass kPasses[] = {powerSumsPass<1>, powerSumsPass<2>, powerSumsPass<3>, powerSumsPass<4>,
                              powerSumsPass<5>, powerSumsPass<6>, powerSumsPass<7>, powerSumsPass<8>};
  std::int32_t t = 0;
  for (; terms - t >= 16; t += 16) powerSumsPass<8>(dst, groups, initial + 16 * t, steps + t, 16);
  if (t < terms) kPasses[(terms - t - 1) / 2](dst, groups, initial + 16 * t, steps + t, terms - t);
}

}  // namespace voks
