// The word syndromes on 256-bit registers through the remainders of the
// word by the minimal polynomials of the roots (see root_cosets.hpp), as
// the AVX-512 kernel takes them (composite_kernels_avx512_cosets.cpp) with
// the instructions of AVX2 and GFNI.
//
// The word lies in up to eight blocks of 32 bytes, the last byte at the end
// of the last block. One affine instruction per block takes its bytes to
// the product field and transposes the bits of each 8-byte lane, so that
// lane l of block d is the part of chain l (coefficient units l, l + 4, ...
// of 8 bytes each) that Horner's rule at x^32 modulo M takes; the blocks
// join in a tree of products by x^32 and x^64, the chains' weights x^(8 (3
// - l)) (with x^128 more for the first blocks of a long word) end it. The
// chains of four cosets fold in two steps into one register, and one more
// transposition turns their planes back into coefficients.
//
// The value at root z of a remainder r is the sum over b of r_b z^b. Eight
// registers of four roots each take their cosets' remainders, times the
// powers of the roots; the affine instruction sums each lane's eight
// products (the lane transposed, then every bit plane's parity), into byte
// k of the lane for the k-th register, so that the registers together hold
// the values in the order of the roots.
//
// Every function carries the avx2,gfni target attribute instead of the file
// being compiled for it (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_partial_groups.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"

namespace voks {
namespace {

using Wide = __m256i;

VOKS_TARGET_GFNI Wide affine(Wide x, Wide matrices) { return _mm256_gf2p8affine_epi64_epi8(x, matrices, 0); }

// A matrix in every lane, taken through a register as the AVX-512 kernels
// take theirs (avx512_registers.hpp).
VOKS_TARGET_GFNI Wide broadcastMatrix(std::uint64_t matrix) {
  Wide m = _mm256_set1_epi64x(static_cast<long long>(matrix));
  asm("" : "+x"(m));
  return m;
}

// The first head (1 .. 31) bytes of the word at the top of a 32-byte block,
// zeros below; only the word's bytes are read.
VOKS_TARGET_GFNI Wide headOf(const std::uint8_t* word, std::int32_t n, std::int32_t head) {
  if (head <= 16) {
    const __m128i top = head == 16 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(word)) : headBlock(word, n, head);
    return _mm256_inserti128_si256(_mm256_setzero_si256(), top, 1);
  }
  return _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(word + head - 16)),
                          headBlock(word, n, head - 16));
}

// Blocks 8 - Blocks .. 7 of the word's buffer in the product field, each
// lane's bits transposed (see the AVX-512 kernel).
template <int Blocks>
VOKS_TARGET_GFNI void transposedBlocks(Wide (&planes)[Blocks], const std::uint8_t* word, std::int32_t n,
                                       Wide toProduct) {
  for (int d = 0; d < Blocks; ++d) {
    const std::int32_t start = n - 32 * (Blocks - d);
    const Wide bytes =
        start >= 0 ? _mm256_loadu_si256(reinterpret_cast<const Wide*>(word + start)) : headOf(word, n, start + 32);
    planes[d] = affine(toProduct, bytes);
  }
}

// The chains of Count consecutive blocks, the last one weighing 1: the last
// half (a power of two) and the rest before it, times x^(32 half).
template <int Count>
VOKS_TARGET_GFNI Wide joinBlocks(const Wide* planes, const Wide (&shifts)[2]) {
  if constexpr (Count == 1) {
    return planes[0];
  } else {
    constexpr int kHalf = Count <= 2 ? 1 : 2;
    const Wide rest = joinBlocks<Count - kHalf>(planes, shifts);
    return _mm256_xor_si256(affine(rest, shifts[kHalf - 1]), joinBlocks<kHalf>(planes + Count - kHalf, shifts));
  }
}

// One coset's remainder planes, chain l's part in lane l.
template <int Blocks>
VOKS_TARGET_GFNI Wide cosetLanes(const Wide (&planes)[Blocks], std::uint8_t polynomial) {
  const RemainderShifts& r = remainderShifts[polynomial];
  const Wide shifts[2] = {broadcastMatrix(r.byX32), broadcastMatrix(r.byX64)};
  const Wide weights = _mm256_load_si256(reinterpret_cast<const Wide*>(r.byPower + 4));
  if constexpr (Blocks <= 4) {
    return affine(joinBlocks<Blocks>(planes, shifts), weights);
  } else {
    const Wide first = joinBlocks<Blocks - 4>(planes, shifts);
    const Wide last = joinBlocks<4>(planes + Blocks - 4, shifts);
    return _mm256_xor_si256(affine(first, _mm256_load_si256(reinterpret_cast<const Wide*>(r.byPowerPast128 + 4))),
                            affine(last, weights));
  }
}

// Four cosets' lanes folded in pairs of registers: 128-bit halves, then
// lanes. Coset c then sits in lane 2 (c mod 2) + c / 2.
VOKS_TARGET_GFNI Wide pairHalves(Wide u, Wide v) {
  return _mm256_xor_si256(_mm256_permute2x128_si256(u, v, 0x21), _mm256_blend_epi32(u, v, 0xF0));
}
VOKS_TARGET_GFNI Wide pairLanes(Wide u, Wide v) {
  const Wide swapped = _mm256_castpd_si256(_mm256_shuffle_pd(_mm256_castsi256_pd(u), _mm256_castsi256_pd(v), 0x5));
  return _mm256_xor_si256(swapped, _mm256_blend_epi32(u, v, 0xCC));
}

// The remainders of cosets 4 g .. 4 g + 3 (zero past the last) in the
// product field, coefficient b in byte 7 - b.
template <int Blocks>
VOKS_TARGET_GFNI Wide remainderGroup(const Wide (&planes)[Blocks], const std::uint8_t* cosets, std::int32_t g) {
  const std::int32_t count = cosets[kCosetCountAt];
  Wide lanes[4];
  for (int c = 0; c < 4; ++c)
    lanes[c] = 4 * g + c < count ? cosetLanes(planes, cosets[kCosetPolynomialAt + 4 * g + c]) : _mm256_setzero_si256();
  const Wide folded = pairLanes(pairHalves(lanes[0], lanes[1]), pairHalves(lanes[2], lanes[3]));
  return affine(broadcastMatrix(kAffineIdentityMatrix), folded);
}

// Root register r holds roots r, r + 8, r + 16 and r + 24 in its lanes.
inline constexpr int kRootRegisters = 8;

// The powers z^7 .. z^0 of each root of register r (bytes 0 .. 7 of its
// lane), from z, z^2 and z^4 of the 32 roots in the product field: byte 7 -
// b takes z where b has bit 0, z^2 where bit 1, z^4 where bit 2.
struct RootSquares {
  Wide z, z2, z4;
};

VOKS_TARGET_GFNI Wide powersOfRoots(const RootSquares& roots, int r) {
  const __m128i spread = _mm_set_epi64x(0x0101010101010101 * (8 + r), 0x0101010101010101 * r);
  const Wide lanes = _mm256_set_m128i(spread, spread);
  const Wide one = _mm256_set1_epi8(1);
  const Wide odd = _mm256_blendv_epi8(one, _mm256_shuffle_epi8(roots.z, lanes), _mm256_set1_epi64x(0x00FF00FF00FF00FF));
  const Wide twos =
      _mm256_blendv_epi8(one, _mm256_shuffle_epi8(roots.z2, lanes), _mm256_set1_epi64x(0x0000FFFF0000FFFF));
  const Wide fours =
      _mm256_blendv_epi8(one, _mm256_shuffle_epi8(roots.z4, lanes), _mm256_set1_epi64x(0x00000000FFFFFFFF));
  return _mm256_gf2p8mul_epi8(_mm256_gf2p8mul_epi8(odd, twos), fours);
}

// The lane of coset s among the remainders' lanes: 4 (s / 4) + (the lane of
// s mod 4), a move of the bits of s.
inline constexpr std::uint64_t kCosetLaneMatrix = bitPermutationMatrix({1, 0, 2, 3, 4, -1, -1, -1});

template <int Blocks>
VOKS_TARGET_GFNI void cosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                     const std::uint8_t* roots, std::int32_t count, const std::uint8_t* cosets) {
  std::uint64_t matrix;
  std::memcpy(&matrix, cosets + kFieldToProductAt, sizeof matrix);
  const Wide toProduct = broadcastMatrix(matrix);
  Wide planes[Blocks];
  transposedBlocks(planes, word, n, toProduct);
  alignas(32) std::uint64_t remainders[kRootCosetRoots];
  for (std::int32_t g = 0; g < (cosets[kCosetCountAt] + 3) / 4; ++g)
    _mm256_store_si256(reinterpret_cast<Wide*>(remainders + 4 * g), remainderGroup(planes, cosets, g));

  const Wide live = liveLanes(count);
  alignas(32) std::uint8_t lanes[kRootCosetRoots];
  _mm256_store_si256(reinterpret_cast<Wide*>(lanes),
                     affine(_mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const Wide*>(cosets)), live),
                            broadcastMatrix(kCosetLaneMatrix)));
  const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(roots));
  const __m128i high = count > 16 ? _mm_load_si128(reinterpret_cast<const __m128i*>(roots + 16)) : low;
  RootSquares squares;
  squares.z = affine(_mm256_set_m128i(high, low), toProduct);
  squares.z2 = _mm256_gf2p8mul_epi8(squares.z, squares.z);
  squares.z4 = _mm256_gf2p8mul_epi8(squares.z2, squares.z2);
  Wide sums[kRootRegisters];
  for (int r = 0; r < kRootRegisters; ++r) {
    const Wide coefficients = _mm256_setr_epi64x(
        static_cast<long long>(remainders[lanes[r]]), static_cast<long long>(remainders[lanes[r + 8]]),
        static_cast<long long>(remainders[lanes[r + 16]]), static_cast<long long>(remainders[lanes[r + 24]]));
    const Wide products = _mm256_gf2p8mul_epi8(coefficients, powersOfRoots(squares, r));
    const Wide planesOfProducts = affine(broadcastMatrix(kAffineIdentityMatrix), products);
    sums[r] = affine(_mm256_set1_epi64x(0xFFll << (8 * r)), planesOfProducts);
  }
  for (int width = kRootRegisters / 2; width > 0; width /= 2)
    for (int r = 0; r < width; ++r) sums[r] = _mm256_or_si256(sums[r], sums[r + width]);
  const Wide values = sums[0];
  const Wide composite = _mm256_and_si256(affine(values, broadcastMatrix(productToCompositeMatrix)), live);
  if (count > 16)
    _mm256_storeu_si256(reinterpret_cast<Wide*>(dst), composite);
  else
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_castsi256_si128(composite));
}

}  // namespace

VOKS_TARGET_GFNI void gfniCompositeCosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                                  const std::uint8_t* /*nibbleImages*/, const std::uint8_t* roots,
                                                  std::int32_t count, const std::uint8_t* cosets) {
  using Kernel = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                          const std::uint8_t*);
  static constexpr Kernel kByBlocks[] = {cosetSyndromes<1>, cosetSyndromes<2>, cosetSyndromes<3>,
                                         cosetSyndromes<4>, cosetSyndromes<5>, cosetSyndromes<6>,
                                         cosetSyndromes<7>, cosetSyndromes<8>};
  kByBlocks[(n - 1) / 32](dst, word, n, roots, count, cosets);
}

}  // namespace voks
