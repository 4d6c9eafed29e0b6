// The word syndromes with the Galois-field instructions.
//
// In the product field (see composite_product_field.hpp) a lane-wise product
// of two registers is one multiply instruction, so plain Horner's rule over
// the word at the roots themselves, 32 roots per register, takes one
// multiply and one exclusive or per byte and register, after one affine
// instruction per 16 bytes by the composed map psi phi. That is cheaper than
// dividing the word by the generator first, so at this level the decoder
// takes the syndromes of every word as it lies, at any number of roots.
//
// On a long word at a few roots the block form of the AVX2 kernel serves
// the word syndromes better (two roots per register, but a sixteenth of the
// steps), also in the product field, two blocks a step: each root's z^32
// multiplies its half's sums, to which the first block times z^16 and the
// second block are added; z^8, z^4, z^2 and z of the same chain of squares
// weigh the lanes at the end.
//
// Every function carries the avx2,gfni target attribute instead of the file
// being compiled for it (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"
#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

#include "rs/gf256/kernels/composite_partial_groups.hpp"

namespace voks {
namespace {

using Wide = __m256i;
using Half = __m128i;

// Every byte of v times the element whose bit matrix each 64-bit lane of
// matrices holds.
VOKS_TARGET_GFNI Wide mulByMatrices(Wide v, Wide matrices) { return _mm256_gf2p8affine_epi64_epi8(v, matrices, 0); }

VOKS_TARGET_GFNI Half loadHalf(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const Half*>(p)); }
VOKS_TARGET_GFNI Half loadHalfAnywhere(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const Half*>(p));
}

// The affine instruction's matrix of a linear map given by its columns, the
// images of the eight bits (column j in byte j, its bit i at bit 8 j + i).
// Transposing the 8 x 8 bits moves bit i of column j to bit 8 i + j, and the
// instruction wants row i in byte 7 - i.
constexpr std::uint64_t affineMatrixOfColumns(std::uint64_t x) {
  std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
  x ^= t ^ (t << 7);
  t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
  x ^= t ^ (t << 14);
  t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
  x ^= t ^ (t << 28);
  return __builtin_bswap64(x);
}

// phi's columns: the images of bits 0 .. 3 are those of the low nibbles 1,
// 2, 4 and 8, the images of bits 4 .. 7 those of the same high nibbles.
VOKS_TARGET_GFNI std::uint64_t phiColumnsOf(const std::uint8_t* nibbleImages) {
  const Half low = _mm_shuffle_epi8(loadHalf(nibbleImages), _mm_setr_epi32(0x08040201, -1, -1, -1));
  const Half high = _mm_shuffle_epi8(loadHalf(nibbleImages + 16), _mm_setr_epi32(-1, 0x08040201, -1, -1));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_or_si128(low, high)));
}

// The syndromes of a word as it lies (see the SSSE3 kernel) by the block
// form, two roots per register, one per half, the block in both halves.

// z, z^2, z^4, z^8, z^16 and z^32 of up to eight roots, lanes 0 .. 7 of
// each half, in the product field.
using RootPowers = Wide[6];

VOKS_TARGET_GFNI void powersOfRoots(RootPowers& powers, const std::uint8_t* roots, Wide toProduct) {
  powers[0] = mulByMatrices(_mm256_broadcastsi128_si256(loadHalfAnywhere(roots)), toProduct);
  for (int e = 1; e < 6; ++e) powers[e] = _mm256_gf2p8mul_epi8(powers[e - 1], powers[e - 1]);
}

// Root 2 r's lane of powers in every byte of the low half, root 2 r + 1's
// in the high half.
VOKS_TARGET_GFNI Wide pairOf(Wide powers, int r) {
  return _mm256_shuffle_epi8(powers, _mm256_set_m128i(_mm_set1_epi8(static_cast<char>(2 * r + 1)),
                                                      _mm_set1_epi8(static_cast<char>(2 * r))));
}

template <int Pairs>
[[gnu::always_inline]] VOKS_TARGET_GFNI inline void addWordBlock(Wide (&sums)[Pairs], const Wide (&step)[Pairs],
                                                                 Wide toProduct, Half bytes) {
  const Wide block = mulByMatrices(_mm256_broadcastsi128_si256(bytes), toProduct);
  for (int r = 0; r < Pairs; ++r) sums[r] = _mm256_xor_si256(_mm256_gf2p8mul_epi8(sums[r], step[r]), block);
}

// Two blocks at once, as sums z^32 + (first z^16 + second): the product by
// z^16 of the first block is off the sums' chain, which so takes one
// multiply and one exclusive or per two blocks.
template <int Pairs>
[[gnu::always_inline]] VOKS_TARGET_GFNI inline void addWordBlocks(Wide (&sums)[Pairs], const Wide (&step)[Pairs],
                                                                  const Wide (&doubleStep)[Pairs], Wide toProduct,
                                                                  Half first, Half second) {
  const Wide a = mulByMatrices(_mm256_broadcastsi128_si256(first), toProduct);
  const Wide b = mulByMatrices(_mm256_broadcastsi128_si256(second), toProduct);
  for (int r = 0; r < Pairs; ++r)
    sums[r] = _mm256_xor_si256(_mm256_gf2p8mul_epi8(sums[r], doubleStep[r]),
                               _mm256_xor_si256(_mm256_gf2p8mul_epi8(a, step[r]), b));
}

// The first roots (at most 2 Pairs) of powers, to values as composite bytes.
// Lane l of a pair's sums weighs z^(15 - l): the fold adds each lane times
// z^8 to the lane 8 above, then by z^4 four above, and so on, so that lane 15
// of each half ends with the value.
template <int Pairs>
VOKS_TARGET_GFNI void wordSyndromesPass(std::uint8_t* values, const std::uint8_t* word, std::int32_t n, Wide toProduct,
                                        const RootPowers& powers, std::int32_t roots) {
  Wide step[Pairs], doubleStep[Pairs];
  Wide sums[Pairs];
  for (int r = 0; r < Pairs; ++r) {
    step[r] = pairOf(powers[4], r);
    doubleStep[r] = pairOf(powers[5], r);
    sums[r] = _mm256_setzero_si256();
  }
  const std::int32_t head = n % 16;
  if (head != 0) addWordBlock(sums, step, toProduct, headBlock(word, n, head));
  std::int32_t i = head;
  for (; i + 32 <= n; i += 32)
    addWordBlocks(sums, step, doubleStep, toProduct, loadHalfAnywhere(word + i), loadHalfAnywhere(word + i + 16));
  if (i < n) addWordBlock(sums, step, toProduct, loadHalfAnywhere(word + i));
  const Wide toComposite = _mm256_set1_epi64x(static_cast<long long>(productToCompositeMatrix));
  for (int r = 0; r < Pairs; ++r) {
    Wide v = sums[r];
    v = _mm256_xor_si256(v, _mm256_slli_si256(_mm256_gf2p8mul_epi8(v, pairOf(powers[3], r)), 8));
    v = _mm256_xor_si256(v, _mm256_slli_si256(_mm256_gf2p8mul_epi8(v, pairOf(powers[2], r)), 4));
    v = _mm256_xor_si256(v, _mm256_slli_si256(_mm256_gf2p8mul_epi8(v, pairOf(powers[1], r)), 2));
    v = _mm256_xor_si256(v, _mm256_slli_si256(_mm256_gf2p8mul_epi8(v, pairOf(powers[0], r)), 1));
    v = mulByMatrices(v, toComposite);
    values[2 * r] = static_cast<std::uint8_t>(_mm256_extract_epi8(v, 15));
    if (2 * r + 1 < roots) values[2 * r + 1] = static_cast<std::uint8_t>(_mm256_extract_epi8(v, 31));
  }
}

// Plain Horner's rule in the product field, at 32 roots per register. With
// the coefficients highest power first, u[0 .. Chains steps - 1], R(z) is
// the sum over k < Chains of z^(Chains - 1 - k) Q_k(z^Chains), Q_k taking
// u[k], u[k + Chains], ... highest power first: Chains independent chains
// per register hide the multiply's latency, and a tree of products by z,
// z^2, z^4 joins them.

// The roots, field bytes, and the matrix that takes them to the product
// field.
struct FieldRoots {
  const std::uint8_t* roots;
  std::uint64_t toProduct;

  VOKS_TARGET_GFNI Half group(std::int32_t g) const { return loadHalf(roots + 16 * g); }
};

// Groups g and g + 1 of the roots in the product field; a register of one
// group has zeros in its high half.
VOKS_TARGET_GFNI Wide productRootPair(const FieldRoots& roots, std::int32_t g, std::int32_t groups) {
  const Half high = groups > 1 ? roots.group(g + 1) : _mm_setzero_si128();
  return mulByMatrices(_mm256_set_m128i(high, roots.group(g)),
                       _mm256_set1_epi64x(static_cast<long long>(roots.toProduct)));
}

// The values at 32 roots as composite bytes, lanes from live on cleared, to
// dst: 32 bytes, or 16 for a register of one group.
VOKS_TARGET_GFNI void storeValues(std::uint8_t* dst, Wide values, std::int32_t groups, std::int32_t live) {
  const Wide lanes = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                      23, 24, 25, 26, 27, 28, 29, 30, 31);
  const Wide kept = _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(std::clamp(live, 0, 32))), lanes);
  const Wide composite = _mm256_and_si256(
      mulByMatrices(values, _mm256_set1_epi64x(static_cast<long long>(productToCompositeMatrix))), kept);
  if (groups > 1)
    _mm256_storeu_si256(reinterpret_cast<Wide*>(dst), composite);
  else
    _mm_storeu_si128(reinterpret_cast<Half*>(dst), _mm256_castsi256_si128(composite));
}

// The coefficients, product-field bytes, lie in a buffer of kBufferBytes,
// highest power first up to its end, led by zeros.
inline constexpr std::int32_t kBufferBytes = 256;

// The values of the polynomial of terms coefficients at the roots of groups
// first .. first + groups - 1 (at most 2 Registers of them, live of their
// roots kept), to dst.
template <int Registers, int Chains>
VOKS_TARGET_GFNI void hornerPass(std::uint8_t* dst, const std::uint8_t* buffer, std::int32_t terms,
                                 const FieldRoots& roots, std::int32_t first, std::int32_t groups, std::int32_t live) {
  constexpr int kLevels = std::countr_zero(static_cast<unsigned>(Chains));
  const std::int32_t steps = (terms + Chains - 1) / Chains;
  const std::uint8_t* u = buffer + kBufferBytes - Chains * steps;
  // powers[r][e] = z^(2^e) for the roots of register r, up to z^Chains.
  Wide powers[Registers][kLevels + 1], acc[Registers][Chains];
  for (int r = 0; r < Registers; ++r) {
    powers[r][0] = productRootPair(roots, first + 2 * r, groups - 2 * r);
    for (int e = 1; e <= kLevels; ++e) powers[r][e] = _mm256_gf2p8mul_epi8(powers[r][e - 1], powers[r][e - 1]);
    for (int k = 0; k < Chains; ++k) acc[r][k] = _mm256_setzero_si256();
  }
  for (std::int32_t m = 0; m < steps; ++m)
    for (int k = 0; k < Chains; ++k) {
      const Wide c = _mm256_set1_epi8(static_cast<char>(u[Chains * m + k]));
      for (int r = 0; r < Registers; ++r)
        acc[r][k] = _mm256_xor_si256(_mm256_gf2p8mul_epi8(acc[r][k], powers[r][kLevels]), c);
    }
  // The chains join in a tree: neighbours k and k + 1 at z, then pairs of
  // those at z^2, and so on.
  for (int r = 0; r < Registers; ++r) {
    for (int e = 0, width = Chains; width > 1; ++e, width /= 2)
      for (int j = 0; j < width / 2; ++j)
        acc[r][j] = _mm256_xor_si256(_mm256_gf2p8mul_epi8(acc[r][2 * j], powers[r][e]), acc[r][2 * j + 1]);
    storeValues(dst + 32 * r, acc[r][0], groups - 2 * r, live - 32 * r);
  }
}

// One group of roots, in both halves of every register: each register
// carries two chains, the low half taking coefficient 2 k and the high half
// 2 k + 1 of every 16, so that one multiply serves two coefficients. The 16
// chains, Q_j taking u[j], u[j + 16], ..., join as in hornerPass, the first
// level within each register and the rest in halves.
constexpr int kPairedRegisters = 8;

// Byte 2 k of a 16-byte block in every byte of the low half, byte 2 k + 1 in
// every byte of the high half.
template <int K>
VOKS_TARGET_GFNI Wide pairOfBytes(Wide block) {
  return _mm256_shuffle_epi8(block, _mm256_set_m128i(_mm_set1_epi8(2 * K + 1), _mm_set1_epi8(2 * K)));
}

template <int... K>
VOKS_TARGET_GFNI void pairedSteps(Wide (&acc)[kPairedRegisters], const std::uint8_t* u, std::int32_t steps, Wide z16,
                                  std::integer_sequence<int, K...>) {
  for (std::int32_t m = 0; m < steps; ++m) {
    const Wide block = _mm256_broadcastsi128_si256(loadHalfAnywhere(u + 16 * m));
    ((acc[K] = _mm256_xor_si256(_mm256_gf2p8mul_epi8(acc[K], z16), pairOfBytes<K>(block))), ...);
  }
}

VOKS_TARGET_GFNI void hornerPassOneGroup(std::uint8_t* dst, const std::uint8_t* buffer, std::int32_t terms,
                                         const FieldRoots& roots, std::int32_t first, std::int32_t live) {
  const std::int32_t steps = (terms + 15) / 16;
  const Half group = roots.group(first);
  Wide powers[5];  // z^(2^e) in both halves
  powers[0] =
      mulByMatrices(_mm256_set_m128i(group, group), _mm256_set1_epi64x(static_cast<long long>(roots.toProduct)));
  for (int e = 1; e < 5; ++e) powers[e] = _mm256_gf2p8mul_epi8(powers[e - 1], powers[e - 1]);
  Wide acc[kPairedRegisters];
  for (Wide& a : acc) a = _mm256_setzero_si256();
  pairedSteps(acc, buffer + kBufferBytes - 16 * steps, steps, powers[4],
              std::make_integer_sequence<int, kPairedRegisters>{});
  Half joined[kPairedRegisters];
  for (int k = 0; k < kPairedRegisters; ++k)
    joined[k] = _mm_xor_si128(_mm256_castsi256_si128(_mm256_gf2p8mul_epi8(acc[k], powers[0])),
                              _mm256_extracti128_si256(acc[k], 1));
  for (int e = 1, width = kPairedRegisters; width > 1; ++e, width /= 2)
    for (int j = 0; j < width / 2; ++j)
      joined[j] = _mm_xor_si128(_mm_gf2p8mul_epi8(joined[2 * j], _mm256_castsi256_si128(powers[e])), joined[2 * j + 1]);
  storeValues(dst, _mm256_castsi128_si256(joined[0]), 1, live);
}

// The block form's passes cost about count n / 32 steps and a fold per
// pair of roots, Horner's rule n steps (up to 32 roots): measured, the
// block form wins at up to eight roots on words of at least 64 + 16 count
// bytes.
inline constexpr std::int32_t kBlockFormRoots = 8;
constexpr bool wordTakesBlockForm(std::int32_t n, std::int32_t count) {
  return count <= kBlockFormRoots && n >= 64 + 16 * count;
}

// A pass over the coefficients serves up to four registers of roots; with
// fewer, more chains per register keep as many products in flight.
template <int Registers>
constexpr int kChainsFor = 8 / Registers;  // 8, 4, 2, 2: powers of two

// The values at count roots, zero for the rest of the groups that count
// touches.
VOKS_TARGET_GFNI void evaluateAtRoots(std::uint8_t* dst, const std::uint8_t* buffer, std::int32_t terms,
                                      const FieldRoots& roots, std::int32_t count) {
  using Pass = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const FieldRoots&, std::int32_t, std::int32_t,
                        std::int32_t);
  static constexpr Pass kPasses[] = {hornerPass<1, kChainsFor<1>>, hornerPass<2, kChainsFor<2>>,
                                     hornerPass<3, kChainsFor<3>>, hornerPass<4, kChainsFor<4>>};
  const std::int32_t groups = compositeGroups(count), live = std::max(count, 0);
  for (std::int32_t g = 0; g < groups; g += 8) {
    const std::int32_t passGroups = std::min(groups - g, 8);
    if (passGroups == 1)
      hornerPassOneGroup(dst + 16 * g, buffer, terms, roots, g, live - 16 * g);
    else
      kPasses[(passGroups - 1) / 2](dst + 16 * g, buffer, terms, roots, g, passGroups, live - 16 * g);
  }
}

// The matrix of psi phi, from phi's columns taken to the product field.
VOKS_TARGET_GFNI std::uint64_t fieldToProductMatrix(std::uint64_t phiColumns) {
  const Half columns =
      _mm_gf2p8affine_epi64_epi8(_mm_cvtsi64_si128(static_cast<long long>(phiColumns)),
                                 _mm_cvtsi64_si128(static_cast<long long>(compositeToProductMatrix)), 0);
  return affineMatrixOfColumns(static_cast<std::uint64_t>(_mm_cvtsi128_si64(columns)));
}

// The word syndromes of a word of n bytes at count <= kBlockFormRoots roots
// by the block form, in one pass over the word.
VOKS_TARGET_GFNI void wordSyndromesByBlocks(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                            std::uint64_t phiColumns, const std::uint8_t* roots, std::int32_t count) {
  using Pass = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, Wide, const RootPowers&, std::int32_t);
  static constexpr Pass kPasses[] = {wordSyndromesPass<1>, wordSyndromesPass<2>, wordSyndromesPass<3>,
                                     wordSyndromesPass<4>};
  const Wide toProduct = _mm256_set1_epi64x(static_cast<long long>(fieldToProductMatrix(phiColumns)));
  RootPowers powers;
  powersOfRoots(powers, roots, toProduct);
  alignas(16) std::uint8_t values[16] = {};
  kPasses[(count - 1) / 2](values, word, n, toProduct, powers, count);
  std::memcpy(dst, values, sizeof values);
}

// The same by plain Horner's rule in the product field: the word's blocks,
// taken there by psi phi, fill the buffer from its end, the last one (the
// word's first head bytes) led by zeros. Only these blocks are read.
VOKS_TARGET_GFNI void wordSyndromesByHorner(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                            std::uint64_t phiColumns, const std::uint8_t* roots, std::int32_t count) {
  const std::uint64_t matrix = fieldToProductMatrix(phiColumns);
  const Half toProduct = _mm_set1_epi64x(static_cast<long long>(matrix));
  alignas(32) std::uint8_t buffer[kBufferBytes];
  std::int32_t end = kBufferBytes;
  for (std::int32_t i = n - 16; i >= 0; i -= 16, end -= 16)
    _mm_store_si128(reinterpret_cast<Half*>(buffer + end - 16),
                    _mm_gf2p8affine_epi64_epi8(loadHalfAnywhere(word + i), toProduct, 0));
  const std::int32_t head = n % 16;
  if (head != 0)
    _mm_store_si128(reinterpret_cast<Half*>(buffer + end - 16),
                    _mm_gf2p8affine_epi64_epi8(headBlock(word, n, head), toProduct, 0));
  evaluateAtRoots(dst, buffer, n, FieldRoots{roots, matrix}, count);
}

}  // namespace

// The block form's steps serve two roots each, Horner's rule's 32 at a
// time: the block form wins only on long words at few roots.
VOKS_TARGET_GFNI void gfniCompositeWordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                                 const std::uint8_t* nibbleImages, const std::uint8_t* roots,
                                                 std::int32_t count) {
  const std::uint64_t phiColumns = phiColumnsOf(nibbleImages);
  if (wordTakesBlockForm(n, count)) return wordSyndromesByBlocks(dst, word, n, phiColumns, roots, count);
  wordSyndromesByHorner(dst, word, n, phiColumns, roots, count);
}

}  // namespace voks
