// What the AVX-512 kernel files share: the intrinsics, lane indices and
// masks, the bytes at the head of a string, and the moves into and out of
// the product field (see composite_product_field.hpp). Internal linkage and
// the level's target attribute, as composite_partial_groups.hpp. Include it
// first, before anything that brings in the intrinsics.
//
// GCC 12's 512-bit intrinsics start some results from an undefined
// register, which its own uninitialised-use warning then reports inside the
// intrinsics' header; the warning is off for the intrinsics included here.
//
// Affine matrices are broadcast into a register that the compiler must take
// as it is: clang 14 folds such a broadcast into the affine instruction's
// memory operand and encodes a displacement of d bytes as 8 d (it scales the
// compressed displacement by the byte elements, not by the 64-bit matrix),
// so the instruction would read another matrix.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/kernels/composite_level_targets.hpp"

namespace voks {
namespace {

// Permutation indices, one per lane of a 512-bit register: index(lane).
template <typename Index>
constexpr std::array<Index, 64 / sizeof(Index)> indicesOf(int (*index)(int lane)) {
  std::array<Index, 64 / sizeof(Index)> lanes{};
  for (std::size_t lane = 0; lane < lanes.size(); ++lane)
    lanes[lane] = static_cast<Index>(index(static_cast<int>(lane)));
  return lanes;
}

// Byte lane j holds j / W: each of the first 64 / W bytes of a register
// spread over W lanes.
template <int W>
alignas(64) constexpr auto kLanesOver = indicesOf<std::uint8_t>([](int lane) { return lane / W; });
// Byte lane j holds j.
alignas(64) constexpr auto kLanes = kLanesOver<1>;
// For the two-register permutations: byte t of the first register in lane
// 2 t, of the second in lane 2 t + 1, and the same with 16-bit units.
alignas(64) constexpr auto kPairedBytes = indicesOf<std::uint8_t>([](int lane) { return lane / 2 + lane % 2 * 64; });
alignas(64) constexpr auto kPairedUnits = indicesOf<std::uint16_t>([](int unit) { return unit / 2 + unit % 2 * 32; });

template <typename Index, std::size_t Lanes>
VOKS_TARGET_AVX512 inline __m512i loadIndices(const std::array<Index, Lanes>& indices) {
  return _mm512_load_si512(indices.data());
}

// The lanes 0 .. count - 1 (a count below 0 counts as 0).
constexpr __mmask64 lowLanes64(std::int32_t count) {
  return count >= 64 ? ~__mmask64{0} : (__mmask64{1} << std::max(count, 0)) - 1;
}
constexpr __mmask32 lowLanes32(std::int32_t count) {
  return count >= 32 ? ~__mmask32{0} : (__mmask32{1} << std::max(count, 0)) - 1;
}

// The first count bytes of a string (0 < count < width <= 64) in the top
// lanes width - count .. width - 1, zeros below and above: only those bytes
// are read.
VOKS_TARGET_AVX512 inline __m512i headLanes(const std::uint8_t* bytes, std::int32_t count, std::int32_t width) {
  const __m512i loaded = _mm512_maskz_loadu_epi8(lowLanes64(count), bytes);
  const __m512i from = _mm512_sub_epi8(loadIndices(kLanes), _mm512_set1_epi8(static_cast<char>(width - count)));
  return _mm512_maskz_permutexvar_epi8(lowLanes64(width) & ~lowLanes64(width - count), from, loaded);
}

// headLanes for a whole string of fewer than 64 bytes (0 < count < 64),
// width 64, by loads no wider than the string: 32 bytes or more as its first
// and its last 32, fewer by one masked 128- or 256-bit load. A string that
// its caller has just written is then read from the stores that wrote it,
// which a masked 512-bit load would wait for.
VOKS_TARGET_AVX512 inline __m512i shortStringLanes(const std::uint8_t* bytes, std::int32_t count) {
  const __m512i from = _mm512_sub_epi8(loadIndices(kLanes), _mm512_set1_epi8(static_cast<char>(64 - count)));
  const __mmask64 lanes = ~lowLanes64(64 - count);
  if (count >= 32) {
    const __m512i first = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes)));
    const __m512i last =
        _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + count - 32)));
    // Byte i from the first 32 below 32, from lane i - count + 32 of the
    // last 32 (index 64 + that) from 32 on.
    const __m512i fromLast = _mm512_add_epi8(from, _mm512_set1_epi8(static_cast<char>(96 - count)));
    const __m512i index = _mm512_mask_blend_epi8(_mm512_cmpge_epi8_mask(from, _mm512_set1_epi8(32)), from, fromLast);
    return _mm512_maskz_permutex2var_epi8(lanes, first, index, last);
  }
  const __m512i loaded =
      count > 16 ? _mm512_castsi256_si512(_mm256_maskz_loadu_epi8(lowLanes32(count), bytes))
                 : _mm512_castsi128_si512(_mm_maskz_loadu_epi8(static_cast<__mmask16>(lowLanes32(count)), bytes));
  return _mm512_maskz_permutexvar_epi8(lanes, from, loaded);
}

VOKS_TARGET_AVX512 inline __m512i affineMatrix(std::uint64_t matrix) {
  __m512i m = _mm512_set1_epi64(static_cast<long long>(matrix));
  asm("" : "+v"(m));
  return m;
}

// Every byte of v under the linear map whose matrix is given.
VOKS_TARGET_AVX512 inline __m512i affine(__m512i v, std::uint64_t matrix) {
  return _mm512_gf2p8affine_epi64_epi8(v, affineMatrix(matrix), 0);
}
VOKS_TARGET_AVX512 inline __m256i affine(__m256i v, std::uint64_t matrix) {
  return _mm256_gf2p8affine_epi64_epi8(v, _mm512_castsi512_si256(affineMatrix(matrix)), 0);
}

// A byte map by the images of the 16 low nibbles and of the 16 high ones, in
// every 128-bit lane: the map of a byte is the sum of its nibbles' images,
// as for phi (field byte to composite byte) and for psi phi.
struct NibbleMaps {
  __m512i low, high;
};

VOKS_TARGET_AVX512 inline NibbleMaps nibbleMapsOf(const std::uint8_t* images) {
  return {_mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(images))),
          _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(images + 16)))};
}

VOKS_TARGET_AVX512 inline __m512i mapNibbles(__m512i v, const NibbleMaps& maps) {
  const __m512i nibble = _mm512_set1_epi8(0x0F);
  return _mm512_xor_si512(_mm512_shuffle_epi8(maps.low, _mm512_and_si512(v, nibble)),
                          _mm512_shuffle_epi8(maps.high, _mm512_and_si512(_mm512_srli_epi16(v, 4), nibble)));
}

// phi's nibble images taken on to the product field: psi is linear, so psi
// phi of a byte is the sum of its nibbles' images there.
VOKS_TARGET_AVX512 inline NibbleMaps productNibbleMaps(const NibbleMaps& phi) {
  return {affine(phi.low, compositeToProductMatrix), affine(phi.high, compositeToProductMatrix)};
}

}  // namespace
}  // namespace voks
