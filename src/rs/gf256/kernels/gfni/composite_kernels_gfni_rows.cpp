// The GFNI kernels that multiply rows by scalars: the product of 32
// composite bytes by c is one affine instruction with c's bit matrix (see
// composite_affine_matrices.hpp) in place of two nibble-table look-ups.
//
// Every function carries the avx2,gfni target attribute instead of the file
// being compiled for it (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"

#include "rs/gf256/kernels/composite_level_targets.hpp"

namespace voks {
namespace {

using Wide = __m256i;
using Half = __m128i;

// c's matrix in every 64-bit lane.
VOKS_TARGET_GFNI Wide matrixOf(std::uint8_t c) {
  return _mm256_set1_epi64x(static_cast<long long>(compositeMulMatrices[c]));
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
  for (; i + 32 <= bytes; i += 32)
    storeWide(dst + i, _mm256_xor_si256(loadWide(dst + i), mulBy(loadWide(src + i), byC)));
  if (i < bytes) storeGroup(dst + i, _mm256_xor_si256(loadGroup(dst + i), mulBy(loadGroup(src + i), byC)));
}

}  // namespace voks
