// Moves of polynomials between the vector path's work areas in whole
// 16-byte groups at 16-byte boundaries, the way the kernels load and store
// them. A load that finds all its bytes in one earlier store of the same
// group is forwarded from it at once; a copy at another offset or size, or
// a byte stored into a group that is then read whole, makes the load wait
// until those stores reach the cache, some twenty cycles each time in the
// short chain of steps of a decoding. Both addresses of every move lie on
// 16-byte boundaries.
#pragma once

#include <emmintrin.h>

#include <bit>
#include <cstdint>

namespace voks {
namespace groups_detail {

inline __m128i load(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(std::uint8_t* p, __m128i v) { _mm_store_si128(reinterpret_cast<__m128i*>(p), v); }

// Group g of src, or zero when none of its bytes lies below count.
inline __m128i groupBelow(const std::uint8_t* src, std::int32_t g, std::int32_t count) {
  return 16 * g < count ? load(src + 16 * g) : _mm_setzero_si128();
}

// v with its bytes from count - 16 g on cleared: group g of a polynomial of
// count coefficients.
inline __m128i keepBelow(__m128i v, std::int32_t g, std::int32_t count) {
  const std::int32_t kept = count - 16 * g;
  if (kept >= 16) return v;
  if (kept <= 0) return _mm_setzero_si128();
  const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return _mm_and_si128(v, _mm_cmplt_epi8(lanes, _mm_set1_epi8(static_cast<char>(kept))));
}

}  // namespace groups_detail

// dst's first group := 1, 0, ..., 0: the polynomial 1.
inline void placeOne(std::uint8_t* dst) { groups_detail::store(dst, _mm_cvtsi32_si128(1)); }

// dst := src over the first groups groups.
inline void copyGroups(std::uint8_t* dst, const std::uint8_t* src, std::int32_t groups) {
  for (std::int32_t g = 0; g < groups; ++g) groups_detail::store(dst + 16 * g, groups_detail::load(src + 16 * g));
}

// dst := first, src[0], ..., src[count - 1], then zero to the end of the
// group (al(count + 1) bytes written, src read in its al(count) bytes);
// returns the index of the highest non-zero byte written, 0 when there is
// none. The polynomial s = 1 + S(x) from its syndromes, or a polynomial
// from its coefficients past the constant term.
inline std::int32_t placeAfterFirst(std::uint8_t* dst, std::uint8_t first, const std::uint8_t* src,
                                    std::int32_t count) {
  using namespace groups_detail;
  const std::int32_t groups = (count + 16) / 16;
  __m128i below = _mm_cvtsi32_si128(first);  // the byte that enters group 0
  std::int32_t top = 0;
  for (std::int32_t g = 0; g < groups; ++g) {
    const __m128i here = keepBelow(groupBelow(src, g, count), g, count);
    const __m128i moved = _mm_or_si128(_mm_slli_si128(here, 1), below);
    below = _mm_srli_si128(here, 15);
    store(dst + 16 * g, moved);
    const auto nonZero = static_cast<std::uint32_t>(~_mm_movemask_epi8(_mm_cmpeq_epi8(moved, _mm_setzero_si128())) &
                                                    0xFFFF);
    if (nonZero != 0) top = 16 * g + 31 - std::countl_zero(nonZero);
  }
  return top;
}

// dst := src[1], ..., src[count - 1], then zero to the end of groups groups
// (src read in its al(count) bytes): a polynomial's coefficients past its
// constant term, count of them in all with it.
inline void placeAfterDroppingFirst(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count,
                                    std::int32_t groups) {
  using namespace groups_detail;
  __m128i here = keepBelow(groupBelow(src, 0, count), 0, count);
  for (std::int32_t g = 0; g < groups; ++g) {
    const __m128i above = keepBelow(groupBelow(src, g + 1, count), g + 1, count);
    store(dst + 16 * g, _mm_or_si128(_mm_srli_si128(here, 1), _mm_slli_si128(above, 15)));
    here = above;
  }
}

}  // namespace voks
