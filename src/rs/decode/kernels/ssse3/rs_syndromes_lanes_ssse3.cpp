// Up to 16 syndromes side by side in the lanes of one vector, for short
// words with many roots: Horner's rule v := v r + c over the word's bytes,
// where lane l multiplies by its own root r_l (see
// rs_lane_multiply_ssse3.hpp), with no look-up at all. Two bytes
// go per step, v := v r^2 + (c r + c'), so that only one product lies on the
// chain from one step to the next.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"

#include <cstring>

#include "rs/decode/kernels/ssse3/rs_lane_multiply_ssse3.hpp"

namespace voks {
namespace {

using ssse3::bitMultiples;
using ssse3::broadcast;
using ssse3::multiplyByLanes;
using ssse3::NibbleTables;

// syndromes[l] := the word's value at roots[l], l < count (at most 16).
// stepTables come from bitStepTables.
template <std::int32_t M>
VOKS_SSSE3 void laneGroup(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                          std::int32_t count, const NibbleTables* stepTables) {
  alignas(16) std::uint8_t lanes[16] = {};
  std::memcpy(lanes, roots, static_cast<std::size_t>(count));
  __m128i rootBits[M], squareBits[M];
  const __m128i r = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
  bitMultiples<M>(rootBits, r, stepTables);
  bitMultiples<M>(squareBits, multiplyByLanes<M>(r, rootBits), stepTables);
  __m128i v = broadcast(word[0]);
  std::int32_t i = 1;
  if (n % 2 == 0) v = _mm_xor_si128(multiplyByLanes<M>(v, rootBits), broadcast(word[i++]));
  for (; i < n; i += 2) {
    const __m128i pair = _mm_xor_si128(multiplyByLanes<M>(broadcast(word[i]), rootBits), broadcast(word[i + 1]));
    v = _mm_xor_si128(multiplyByLanes<M>(v, squareBits), pair);
  }
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
  std::memcpy(syndromes, lanes, static_cast<std::size_t>(count));
}

template <std::int32_t M>
VOKS_SSSE3 void laneGroups(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                           std::int32_t parity, const NibbleTables* stepTables) {
  for (std::int32_t j = 0; j < parity; j += 16)
    laneGroup<M>(syndromes + j, word, n, roots + j, parity - j < 16 ? parity - j : 16, stepTables);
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
  NibbleTables stepTables[8];
  ssse3::bitStepTables(stepTables, gf, logs);
  kLaneGroups[gf.m - 1](syndromes, word, n, roots, parity, stepTables);
}

}  // namespace voks
