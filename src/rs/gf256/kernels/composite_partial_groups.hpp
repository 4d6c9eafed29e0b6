// The partial groups at the ends of byte strings, as the kernels of several
// levels read them. Each function has internal linkage and the lowest
// level's target attribute that it needs, so that any level above may
// inline it.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_level_targets.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

namespace voks {
namespace {

// The first head (1 .. 15) of a string's length bytes at the top of a
// 16-byte block, zeros below. A string of a block or more is read in one
// load that stays inside it; the shuffle then needs no store to forward.
VOKS_TARGET_SSSE3 inline __m128i headBlock(const std::uint8_t* bytes, std::int32_t length, std::int32_t head) {
  if (length >= 16)
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(compositeHeadShuffle.data() + head)));
  alignas(16) std::uint8_t first[16] = {};
  std::memcpy(first + 16 - head, bytes, static_cast<std::size_t>(head));
  return _mm_load_si128(reinterpret_cast<const __m128i*>(first));
}

// The bytes 0 .. live - 1 of a 256-bit register set, the others clear
// (live >= 1).
VOKS_TARGET_AVX2 inline __m256i liveLanes(std::int32_t live) {
  const __m256i lanes = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                         22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
  return _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(std::min(live, 32))), lanes);
}

// Two groups at a time, or one in the low half (the high half undefined).
VOKS_TARGET_AVX2 inline __m256i loadGroups(const std::uint8_t* p, bool pair) {
  return pair ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))
              : _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Whether any of bytes[0 .. count - 1] is zero, read in the groups that
// count touches, two at a time.
VOKS_TARGET_AVX2 inline bool anyZeroByte(const std::uint8_t* bytes, std::int32_t count) {
  const std::int32_t end = 16 * compositeGroups(count);
  for (std::int32_t i = 0; i < end && i < count; i += 32) {
    const __m256i zeros = _mm256_cmpeq_epi8(loadGroups(bytes + i, i + 32 <= end), _mm256_setzero_si256());
    if (_mm256_movemask_epi8(_mm256_and_si256(zeros, liveLanes(count - i))) != 0) return true;
  }
  return false;
}

}  // namespace
}  // namespace voks
