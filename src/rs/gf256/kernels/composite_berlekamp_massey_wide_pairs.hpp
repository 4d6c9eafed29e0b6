// The Pairs of the Berlekamp-Massey iterations as one 256-bit register (see
// composite_berlekamp_massey_level.hpp), shared by the AVX2 and GFNI
// levels: the product's group in the low half, where the discrepancy is
// read without moving halves, and the polynomial's in the high half. The
// byte shifts of AVX2 work within each half, as a Pair needs. These are
// the operations that only move bytes, the same in either representation
// of the field; each level's traits add their products to them.
//
// For files compiled for AVX2; internal linkage, as in the level header.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace voks {
namespace {

struct WidePairMoves {
  using Pair = __m256i;
  using Half = __m128i;
  using Index = __m128i;

  static Half load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Half*>(p)); }
  static void store(std::uint8_t* p, Half v) { _mm_storeu_si128(reinterpret_cast<Half*>(p), v); }

  static Pair loadHalves(const std::uint8_t* product, const std::uint8_t* poly) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(load(product)), load(poly), 1);
  }
  static void storeHalves(std::uint8_t* product, std::uint8_t* poly, Pair p) {
    store(product, _mm256_castsi256_si128(p));
    store(poly, _mm256_extracti128_si256(p, 1));
  }

  static Pair addPair(Pair a, Pair b) { return _mm256_xor_si256(a, b); }

  static Pair shiftFirst(Pair p) { return _mm256_slli_si256(p, 1); }
  static Pair shiftIn(Pair p, Pair below) { return _mm256_alignr_epi8(p, below, 15); }
  static Pair withConstantOne(Pair p) { return _mm256_or_si256(p, _mm256_setr_epi64x(1, 0, 1, 0)); }

  static Index indexOf(std::int32_t i) { return _mm_set1_epi8(static_cast<char>(i)); }
  static Index nextIndex(Index index) { return _mm_add_epi8(index, _mm_set1_epi8(1)); }
  // Byte index of the product's group, in every byte of the low half.
  static Half productBytes(Pair p, Index index) { return _mm_shuffle_epi8(_mm256_castsi256_si128(p), index); }
};

}  // namespace
}  // namespace voks
