// The word syndromes on 512-bit registers through the remainders of the
// word by the minimal polynomials of the roots (see root_cosets.hpp).
//
// The word's bytes lie in up to four blocks of 64, the last byte at the end
// of the last block, as a 256-byte buffer would hold them. One affine
// instruction per block takes them to the product field and transposes the
// bits of each 8-byte lane, so that byte k of the lane is bit plane 7 - k of
// its eight bytes, bit j the coefficient of x^j from the lane's end. Lane l
// of block d is then the part of chain l (coefficient units l, l + 8, ...
// of 8 bytes each) that Horner's rule at x^64 modulo M takes: with each
// chain's weight x^(8 (7 - l)) modulo M, four affine instructions per coset
// at most, in two levels. The chains of eight cosets are then folded in
// three steps into one register that holds their remainders side by side,
// and one more transposition turns their planes back into coefficients.
//
// The value at root z of a remainder r is the sum over b of r_b z^b in the
// product field: two-register byte permutations gather r_b of each root's
// coset, 32 roots by two powers a register, and four multiplies by the
// powers of the roots give every value. The path from the word's bytes to
// the values is kept short, since a decoder waits for it.
//
// Every function carries the level's target attribute; loops over arrays of
// registers are unrolled by request (see composite_kernels_avx512_syndromes.cpp).

#include "rs/gf256/kernels/avx512/avx512_registers.hpp"

#include <cstdint>
#include <cstring>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/avx512/composite_kernels_avx512.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {
namespace {

using Zmm = __m512i;

// The word's bytes in the product field, each 8-byte lane's bits
// transposed: with x the matrix of a linear map and a lane of bytes as the
// matrix operand, the affine instruction makes byte k of the lane the bit
// plane 7 - k of the lane's bytes under the map (bit i from byte 7 - i), so
// that one instruction changes the representation and transposes. Blocks 4
// - Blocks .. 3 of the buffer; the first is led by zeros unless n fills it.
template <int Blocks>
VOKS_TARGET_AVX512 void transposedBlocks(Zmm (&planes)[Blocks], const std::uint8_t* word, std::int32_t n,
                                         Zmm toProduct) {
  #pragma GCC unroll 4
  for (int d = 0; d < Blocks; ++d) {
    const std::int32_t start = n - 64 * (Blocks - d);
    const Zmm bytes = start >= 0   ? _mm512_loadu_si512(word + start)
                      : Blocks == 1 ? shortStringLanes(word, n)
                                    : headLanes(word, start + 64, 64);
    planes[d] = _mm512_gf2p8affine_epi64_epi8(toProduct, bytes, 0);
  }
}

// One coset's remainder planes, chain l's part in lane l: the last two
// blocks b1, b2 as (b1 x^64 + b2) x^(8 (7 - l)), the two before them (if
// any) as (b0 x^64 + b1) x^(8 (7 - l) + 128), so that no product waits for
// more than one other.
VOKS_TARGET_AVX512 Zmm horner(Zmm high, Zmm low, Zmm step) {
  return _mm512_xor_si512(_mm512_gf2p8affine_epi64_epi8(high, step, 0), low);
}

template <int Blocks>
VOKS_TARGET_AVX512 Zmm cosetLanes(const Zmm (&planes)[Blocks], std::uint8_t polynomial) {
  const RemainderShifts& shifts = remainderShifts[polynomial];
  const Zmm step = affineMatrix(shifts.byX64);
  const Zmm weights = _mm512_load_si512(shifts.byPower);
  if constexpr (Blocks == 1) {
    return _mm512_gf2p8affine_epi64_epi8(planes[0], weights, 0);
  } else {
    const Zmm last = _mm512_gf2p8affine_epi64_epi8(horner(planes[Blocks - 2], planes[Blocks - 1], step), weights, 0);
    if constexpr (Blocks == 2) return last;
    const Zmm first = Blocks == 4 ? horner(planes[0], planes[1], step) : planes[0];
    return _mm512_xor_si512(_mm512_gf2p8affine_epi64_epi8(first, _mm512_load_si512(shifts.byPowerPast128), 0), last);
  }
}

// Eight cosets' lanes folded, two registers u, v at a time into one that
// holds u's sums in half the units and v's in the other half: the unit
// pairs of 256-bit halves, then of 128-bit quarters, then of lanes (the
// last in-lane). Coset c then sits in lane 4 (c mod 2) + 2 (c / 2 mod 2) +
// c / 4.
VOKS_TARGET_AVX512 Zmm pairHalves(Zmm u, Zmm v) {
  return _mm512_xor_si512(_mm512_shuffle_i64x2(u, v, 0x4E), _mm512_mask_blend_epi64(0xF0, u, v));
}
VOKS_TARGET_AVX512 Zmm pairQuarters(Zmm u, Zmm v) {
  const Zmm swapped = _mm512_permutex2var_epi64(u, _mm512_setr_epi64(2, 3, 8, 9, 6, 7, 12, 13), v);
  return _mm512_xor_si512(swapped, _mm512_mask_blend_epi64(0xCC, u, v));
}
VOKS_TARGET_AVX512 Zmm pairLanes(Zmm u, Zmm v) {
  const Zmm swapped =
      _mm512_castpd_si512(_mm512_shuffle_pd(_mm512_castsi512_pd(u), _mm512_castsi512_pd(v), 0x55));
  return _mm512_xor_si512(swapped, _mm512_mask_blend_epi64(0xAA, u, v));
}
VOKS_TARGET_AVX512 Zmm foldCosets(const Zmm (&lanes)[8]) {
  return pairLanes(pairQuarters(pairHalves(lanes[0], lanes[1]), pairHalves(lanes[2], lanes[3])),
                   pairQuarters(pairHalves(lanes[4], lanes[5]), pairHalves(lanes[6], lanes[7])));
}

// The remainders of cosets 8 g .. 8 g + 7 (zero past the last), in the
// product field: the planes transposed back (by the identity map), coset c
// in lane (c with its three bits reversed), its coefficient b in byte 7 - b.
template <int Blocks>
VOKS_TARGET_AVX512 Zmm remainderGroup(const Zmm (&planes)[Blocks], const std::uint8_t* cosets, std::int32_t g) {
  const std::int32_t count = cosets[kCosetCountAt];
  Zmm lanes[8];
  #pragma GCC unroll 8
  for (int c = 0; c < 8; ++c)
    lanes[c] = 8 * g + c < count ? cosetLanes(planes, cosets[kCosetPolynomialAt + 8 * g + c]) : _mm512_setzero_si512();
  return _mm512_gf2p8affine_epi64_epi8(affineMatrix(kAffineIdentityMatrix), foldCosets(lanes), 0);
}

struct Remainders {
  Zmm groups[4];
};

template <int Blocks>
VOKS_TARGET_AVX512 Remainders remaindersOf(const std::uint8_t* word, std::int32_t n, const std::uint8_t* cosets,
                                           Zmm toProduct) {
  Zmm planes[Blocks];
  transposedBlocks(planes, word, n, toProduct);
  Remainders r{};
  const std::int32_t groups = (cosets[kCosetCountAt] + 7) / 8;
  #pragma GCC unroll 4
  for (int g = 0; g < 4; ++g)
    if (g < groups) r.groups[g] = remainderGroup(planes, cosets, g);
  return r;
}

// The byte of coefficient 7 of coset s in the registers of remainders: 64
// (s / 8) + 8 (the lane of s mod 8), a move of the bits of s.
inline constexpr std::uint64_t kCosetByteMatrix = bitPermutationMatrix({-1, -1, -1, 2, 1, 0, 3, 4});

// Coefficients 2 k (low half) and 2 k + 1 (high half) of the remainder of
// each root's coset, root j in byte j of each half.
VOKS_TARGET_AVX512 Zmm gatherCoefficients(const Remainders& r, Zmm firstBytes, int k, bool wide) {
  const Zmm index = _mm512_add_epi8(firstBytes, _mm512_inserti64x4(_mm512_set1_epi8(static_cast<char>(7 - 2 * k)),
                                                                   _mm256_set1_epi8(static_cast<char>(6 - 2 * k)), 1));
  const Zmm low = _mm512_permutex2var_epi8(r.groups[0], index, r.groups[1]);
  if (!wide) return low;
  const Zmm high = _mm512_permutex2var_epi8(r.groups[2], index, r.groups[3]);
  return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

// z^0 .. z^7 of each root, two powers a register as gatherCoefficients
// pairs them, in the product field.
struct RootPowers {
  Zmm pairs[4];
};

VOKS_TARGET_AVX512 RootPowers rootPowersOf(const std::uint8_t* roots, std::int32_t count, Zmm toProduct) {
  const Zmm loaded = _mm512_broadcast_i64x4(_mm256_maskz_loadu_epi8(lowLanes32(count), roots));
  const Zmm z = _mm512_gf2p8affine_epi64_epi8(loaded, toProduct, 0);
  const Zmm z2 = _mm512_gf2p8mul_epi8(z, z);
  const Zmm z4 = _mm512_gf2p8mul_epi8(z2, z2);
  RootPowers p;
  p.pairs[0] = _mm512_mask_blend_epi8(~__mmask64{0} << 32, _mm512_set1_epi8(1), z);
  p.pairs[1] = _mm512_gf2p8mul_epi8(p.pairs[0], z2);
  p.pairs[2] = _mm512_gf2p8mul_epi8(p.pairs[0], z4);
  p.pairs[3] = _mm512_gf2p8mul_epi8(p.pairs[1], z4);
  return p;
}

template <int Blocks>
VOKS_TARGET_AVX512 void cosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                       const std::uint8_t* roots, std::int32_t count, const std::uint8_t* cosets) {
  std::uint64_t matrix;
  std::memcpy(&matrix, cosets + kFieldToProductAt, sizeof matrix);
  const Zmm toProduct = affineMatrix(matrix);
  const RootPowers powers = rootPowersOf(roots, count, toProduct);
  const Zmm slots = _mm512_broadcast_i64x4(_mm256_maskz_loadu_epi8(lowLanes32(count), cosets + kCosetOfRootAt));
  const Zmm firstBytes = _mm512_gf2p8affine_epi64_epi8(slots, affineMatrix(kCosetByteMatrix), 0);
  const Remainders r = remaindersOf<Blocks>(word, n, cosets, toProduct);
  const bool wide = cosets[kCosetCountAt] > 16;
  Zmm terms[4];
  #pragma GCC unroll 4
  for (int k = 0; k < 4; ++k)
    terms[k] = _mm512_gf2p8mul_epi8(gatherCoefficients(r, firstBytes, k, wide), powers.pairs[k]);
  const Zmm sum = _mm512_xor_si512(_mm512_xor_si512(terms[0], terms[1]), _mm512_xor_si512(terms[2], terms[3]));
  const __m256i values = _mm256_xor_si256(_mm512_castsi512_si256(sum), _mm512_extracti64x4_epi64(sum, 1));
  // Plain stores, whose bytes a following load of any part of them takes
  // from the store without waiting (a masked store's it would wait for).
  const __m256i kept = _mm256_maskz_mov_epi8(lowLanes32(count), affine(values, productToCompositeMatrix));
  if (count > 16)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), kept);
  else
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm256_castsi256_si128(kept));
}

}  // namespace

VOKS_TARGET_AVX512 void avx512CompositeCosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                                      const std::uint8_t* /*nibbleImages*/, const std::uint8_t* roots,
                                                      std::int32_t count, const std::uint8_t* cosets) {
  using Kernel = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                          const std::uint8_t*);
  static constexpr Kernel kByBlocks[] = {cosetSyndromes<1>, cosetSyndromes<2>, cosetSyndromes<3>, cosetSyndromes<4>};
  kByBlocks[(n - 1) / 64](dst, word, n, roots, count, cosets);
}

}  // namespace voks
