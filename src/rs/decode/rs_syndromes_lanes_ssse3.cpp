// Up to 16 syndromes side by side in the lanes of one vector, for short
// words with many roots: Horner's rule v := v r + c over the word's bytes,
// where lane l multiplies by its own root r_l. A product with per-lane
// constants is linear over the bits of v, v r = the sum over the set bits k
// of v of r 2^k, so with the m vectors R_k = (r_l 2^k) prepared once per
// group, a step costs m masked additions and no look-up at all. Two bytes
// go per step, v := v r^2 + (c r + c'), so that only one product lies on the
// chain from one step to the next.
#include "rs/decode/rs_vector_kernels.hpp"

#if VOKS_HAVE_SSSE3_KERNELS

#include <cstring>

#include "rs/decode/rs_nibble_multiply_ssse3.hpp"

namespace voks {
namespace {

using ssse3::BitLogs;
using ssse3::NibbleTables;

// The set bits of v, bit k as the mask of the lanes whose bit k is set (a
// 16-bit shift brings bit k of each byte to the byte's sign), pick R_k; two
// partial sums halve the chain of additions.
template <std::int32_t M>
VOKS_SSSE3 __m128i multiplyByRoots(__m128i v, const __m128i* rootBits) {
  const __m128i zero = _mm_setzero_si128();
  __m128i sums[2] = {zero, zero};
  for (std::int32_t k = 0; k < M; ++k) {
    const __m128i set = _mm_cmplt_epi8(_mm_slli_epi16(v, 7 - k), zero);
    sums[k & 1] = _mm_xor_si128(sums[k & 1], _mm_and_si128(set, rootBits[k]));
  }
  return _mm_xor_si128(sums[0], sums[1]);
}

// R_k = x 2^k for k < M.
template <std::int32_t M>
VOKS_SSSE3 void bitMultiples(__m128i* multiples, __m128i x, const NibbleTables* bitTables) {
  multiples[0] = x;
  for (std::int32_t k = 1; k < M; ++k) multiples[k] = ssse3::multiply(x, bitTables[k]);
}

VOKS_SSSE3 inline __m128i broadcast(std::uint8_t c) { return _mm_set1_epi8(static_cast<char>(c)); }

// syndromes[l] := the word's value at roots[l], l < count (at most 16).
// bitTables[k] multiplies by the single-bit element 2^k.
template <std::int32_t M>
VOKS_SSSE3 void laneGroup(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                          std::int32_t count, const NibbleTables* bitTables) {
  alignas(16) std::uint8_t lanes[16] = {};
  std::memcpy(lanes, roots, static_cast<std::size_t>(count));
  __m128i rootBits[M], squareBits[M];
  const __m128i r = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
  bitMultiples<M>(rootBits, r, bitTables);
  bitMultiples<M>(squareBits, multiplyByRoots<M>(r, rootBits), bitTables);
  __m128i v = broadcast(word[0]);
  std::int32_t i = 1;
  if (n % 2 == 0) v = _mm_xor_si128(multiplyByRoots<M>(v, rootBits), broadcast(word[i++]));
  for (; i < n; i += 2) {
    const __m128i pair = _mm_xor_si128(multiplyByRoots<M>(broadcast(word[i]), rootBits), broadcast(word[i + 1]));
    v = _mm_xor_si128(multiplyByRoots<M>(v, squareBits), pair);
  }
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
  std::memcpy(syndromes, lanes, static_cast<std::size_t>(count));
}

template <std::int32_t M>
VOKS_SSSE3 void laneGroups(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                           const std::uint8_t* roots, std::int32_t parity, const NibbleTables* bitTables) {
  for (std::int32_t j = 0; j < parity; j += 16)
    laneGroup<M>(syndromes + j, word, n, roots + j, parity - j < 16 ? parity - j : 16, bitTables);
}

// One instance per m, so that the bit loop unrolls.
using LaneGroups = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                            const NibbleTables*);
constexpr LaneGroups kLaneGroups[8] = {laneGroups<1>, laneGroups<2>, laneGroups<3>, laneGroups<4>,
                                       laneGroups<5>, laneGroups<6>, laneGroups<7>, laneGroups<8>};

}  // namespace

VOKS_SSSE3 void rsComputeSyndromesLanesSsse3(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                                             const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf,
                                             const LogDomain& logs) {
  const std::int32_t m = gf.m;
  const BitLogs bits(gf, logs);
  NibbleTables bitTables[8];
  for (std::int32_t k = 1; k < m; ++k) bitTables[k] = ssse3::nibbleTables(logs, bits, bits.log[k]);
  kLaneGroups[m - 1](syndromes, word, n, roots, parity, bitTables);
}

}  // namespace voks

#endif
