// What the AVX-512 kernels share for moving bytes into and out of the
// product field (see composite_product_field.hpp): affine instructions with
// a matrix in every 64-bit lane, and byte maps by nibble look-ups. Internal
// linkage and the level's target attribute, as composite_partial_groups.hpp.
//
// The matrix is broadcast into a register that the compiler must take as it
// is: clang 14 folds such a broadcast into the affine instruction's memory
// operand and encodes a displacement of d bytes as 8 d (it scales the
// compressed displacement by the byte elements, not by the 64-bit matrix),
// so the instruction would read another matrix.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/kernels/composite_level_targets.hpp"

namespace voks {
namespace {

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
