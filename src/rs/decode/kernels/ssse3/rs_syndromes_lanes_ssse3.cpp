// Up to 16 syndromes side by side in the lanes of one vector, for short
// words with many roots: Horner's rule v := v x + c over the word's bytes,
// where lane l multiplies by its own constant x_l (see
// rs_lane_multiply_ssse3.hpp), with no look-up at all. Two steps go at a
// time, v := v x^2 + (c x + c'), so that only one product lies on the chain
// from one step to the next.
//
// Up to 8 roots fill only half the lanes, so both halves work: the word is
// R(r) = r Odd(r^2) + Even(r^2), where Odd holds the bytes at odd powers and
// Even those at even powers. Lanes 0-7 run Horner's rule for Odd and lanes
// 8-15 for Even, both at x = r^2, one pair of adjacent bytes per step, and
// half as many steps; one product by r and one addition join the halves.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"

#include <cstring>

#include "rs/decode/kernels/ssse3/rs_lane_multiply_ssse3.hpp"

namespace voks {
namespace {

using ssse3::bitMultiples;
using ssse3::broadcast;
using ssse3::multiplyByLanes;
using ssse3::NibbleTables;

// The value after `steps` steps of Horner's rule at the lane constants x
// whose bit multiples are xBits, the step bytes stepBytes(t) for t = 0 ..
// steps - 1; x2Bits are those of x^2.
template <std::int32_t M, typename StepBytes>
VOKS_SSSE3 inline __m128i horner(std::int32_t steps, const StepBytes& stepBytes, const __m128i* xBits,
                                 const __m128i* x2Bits) {
  __m128i v = stepBytes(0);
  std::int32_t t = 1;
  if (steps % 2 == 0) v = _mm_xor_si128(multiplyByLanes<M>(v, xBits), stepBytes(t++));
  for (; t < steps; t += 2) {
    const __m128i pair = _mm_xor_si128(multiplyByLanes<M>(stepBytes(t), xBits), stepBytes(t + 1));
    v = _mm_xor_si128(multiplyByLanes<M>(v, x2Bits), pair);
  }
  return v;
}

// The lanes holding the first `count` bytes of values, the others zero.
VOKS_SSSE3 inline __m128i loadLanes(const std::uint8_t* values, std::int32_t count) {
  alignas(16) std::uint8_t lanes[16] = {};
  std::memcpy(lanes, values, static_cast<std::size_t>(count));
  return _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
}

VOKS_SSSE3 inline void storeLanes(std::uint8_t* values, __m128i v, std::int32_t count) {
  alignas(16) std::uint8_t lanes[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
  std::memcpy(values, lanes, static_cast<std::size_t>(count));
}

// syndromes[l] := the word's value at roots[l], l < count (at most 16).
// stepTables come from bitStepTables.
template <std::int32_t M>
VOKS_SSSE3 void laneGroup(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                          std::int32_t count, const NibbleTables* stepTables) {
  __m128i rootBits[M], squareBits[M];
  const __m128i r = loadLanes(roots, count);
  bitMultiples<M>(rootBits, r, stepTables);
  bitMultiples<M>(squareBits, multiplyByLanes<M>(r, rootBits), stepTables);
  const auto stepBytes = [word](std::int32_t t) { return broadcast(word[t]); };
  storeLanes(syndromes, horner<M>(n, stepBytes, rootBits, squareBits), count);
}

template <std::int32_t M>
VOKS_SSSE3 void laneGroups(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                           std::int32_t parity, const NibbleTables* stepTables) {
  for (std::int32_t j = 0; j < parity; j += 16)
    laneGroup<M>(syndromes + j, word, n, roots + j, parity - j < 16 ? parity - j : 16, stepTables);
}

// The word's bytes at an odd power in lanes 0-7 and at the even power below
// in lanes 8-15, step t of ceil(n / 2); a word of odd length starts with an
// odd power that it lacks (a zero).
VOKS_SSSE3 inline __m128i adjacentPair(const std::uint8_t* word, std::int32_t n, std::int32_t t) {
  const __m128i halves = _mm_set_epi8(1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  if (n % 2 != 0 && t == 0) return _mm_shuffle_epi8(_mm_cvtsi32_si128(word[0] << 8), halves);
  std::uint16_t two;
  std::memcpy(&two, word + 2 * t - n % 2, sizeof two);  // little-endian: the first byte is the low one
  return _mm_shuffle_epi8(_mm_cvtsi32_si128(two), halves);
}

// syndromes[l] := the word's value at roots[l], l < count (at most 8), with
// the halves of the lanes on the odd and the even powers.
template <std::int32_t M>
VOKS_SSSE3 void halvesGroup(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                            const std::uint8_t* roots, std::int32_t count, const NibbleTables* stepTables) {
  const __m128i root = loadLanes(roots, count);
  const __m128i r = _mm_unpacklo_epi64(root, root);
  __m128i rootBits[M], squareBits[M], fourthBits[M];
  bitMultiples<M>(rootBits, r, stepTables);
  const __m128i square = multiplyByLanes<M>(r, rootBits);
  bitMultiples<M>(squareBits, square, stepTables);
  bitMultiples<M>(fourthBits, multiplyByLanes<M>(square, squareBits), stepTables);
  const auto stepBytes = [word, n](std::int32_t t) { return adjacentPair(word, n, t); };
  const __m128i v = horner<M>((n + 1) / 2, stepBytes, squareBits, fourthBits);
  storeLanes(syndromes, _mm_xor_si128(multiplyByLanes<M>(v, rootBits), _mm_srli_si128(v, 8)), count);
}

// One instance per m, so that the bit loop unrolls.
using LaneGroups = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                            const NibbleTables*);
constexpr LaneGroups kLaneGroups[8] = {laneGroups<1>, laneGroups<2>, laneGroups<3>, laneGroups<4>,
                                       laneGroups<5>, laneGroups<6>, laneGroups<7>, laneGroups<8>};
constexpr LaneGroups kHalvesGroups[8] = {halvesGroup<1>, halvesGroup<2>, halvesGroup<3>, halvesGroup<4>,
                                         halvesGroup<5>, halvesGroup<6>, halvesGroup<7>, halvesGroup<8>};

}  // namespace

VOKS_SSSE3 void rsComputeSyndromesLanesSsse3(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                                             const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf,
                                             const LogDomain& logs) {
  NibbleTables stepTables[8];
  ssse3::bitStepTables(stepTables, gf, logs);
  const LaneGroups* groups = parity <= kHalvesRoots ? kHalvesGroups : kLaneGroups;
  groups[gf.m - 1](syndromes, word, n, roots, parity, stepTables);
}

}  // namespace voks
