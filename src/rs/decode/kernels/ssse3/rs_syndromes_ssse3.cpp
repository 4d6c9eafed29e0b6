// The word is cut into 16-byte blocks from its end, the first block padded
// with zeros in front (leading zeros do not change a value). With B blocks
// and lanes l = 0..15, the value at r is the sum over l of r^(15-l) times
// lane l of  acc := acc r^16 + block,  run over the blocks in order; the
// lanes are folded by Horner's rule at r (for short words with many roots,
// the lane form of rs_syndromes_lanes_ssse3.cpp is taken instead). Roots go
// up to eight at a time, so that independent chains of shuffles and look-ups
// overlap.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"

#include <array>
#include <cstring>

#include "rs/decode/kernels/ssse3/rs_nibble_multiply_ssse3.hpp"

namespace voks {
namespace {

using ssse3::BitLogs;
using ssse3::NibbleTables;

// syndromes[g] := the sum over l of lanes[g][l] r_g^(15-l), the G roots'
// chains interleaved.
template <std::int32_t G>
void foldLanes(std::uint8_t* syndromes, const std::uint8_t (*lanes)[16], const std::uint16_t* logRoots,
               const LogDomain& logs) {
  std::uint8_t value[G];
  for (std::int32_t g = 0; g < G; ++g) value[g] = lanes[g][0];
  for (int l = 1; l < 16; ++l)
    for (std::int32_t g = 0; g < G; ++g) value[g] = logs.mulByLog(value[g], logRoots[g]) ^ lanes[g][l];
  for (std::int32_t g = 0; g < G; ++g) syndromes[g] = value[g];
}

// The first block: the word's first n mod 16 bytes (or 16) behind zeros.
VOKS_SSSE3 __m128i firstBlock(const std::uint8_t* word, std::int32_t head) {
  std::array<std::uint8_t, 16> block{};
  std::memcpy(block.data() + (16 - head), word, static_cast<std::size_t>(head));
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.data()));
}

template <std::int32_t G>
VOKS_SSSE3 void syndromeGroup(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                              const std::uint16_t* logRoots, const GFContext_8u& gf, const LogDomain& logs,
                              const BitLogs& bits) {
  const std::int32_t head = n % 16 == 0 ? 16 : n % 16;
  NibbleTables step[G];
  __m128i acc[G];
  const __m128i first = firstBlock(word, head);
  for (std::int32_t g = 0; g < G; ++g) {
    step[g] = ssse3::nibbleTables(logs, bits, gfFoldExponent(std::uint64_t{logRoots[g]} * 16, gf.m));
    acc[g] = first;
  }
  for (std::int32_t at = head; at < n; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word + at));
    for (std::int32_t g = 0; g < G; ++g) acc[g] = _mm_xor_si128(ssse3::multiply(acc[g], step[g]), block);
  }
  alignas(16) std::uint8_t lanes[G][16];
  for (std::int32_t g = 0; g < G; ++g) _mm_store_si128(reinterpret_cast<__m128i*>(lanes[g]), acc[g]);
  foldLanes<G>(syndromes, lanes, logRoots, logs);
}

// Runs the roots in groups of 8, then of 4, 2 and 1.
template <std::int32_t G>
VOKS_SSSE3 void syndromeGroups(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                               const std::uint16_t* logRoots, std::int32_t parity, const GFContext_8u& gf,
                               const LogDomain& logs, const BitLogs& bits) {
  std::int32_t j = 0;
  for (; j + G <= parity; j += G) syndromeGroup<G>(syndromes + j, word, n, logRoots + j, gf, logs, bits);
  if constexpr (G > 1) syndromeGroups<G / 2>(syndromes + j, word, n, logRoots + j, parity - j, gf, logs, bits);
}

// About how many instructions each form takes: the lane form m + 1 vector
// steps of 4 or 5 instructions per byte and group of 16 roots, or per two
// bytes for up to kHalvesRoots roots; the block form a fixed 135 per root
// (its multiplier's tables and the fold of the lanes) and 6 per block and
// root.
bool laneFormIsCheaper(std::int32_t n, std::int32_t parity, std::int32_t m) {
  const std::int32_t steps = parity <= kHalvesRoots ? (n + 1) / 2 : (parity + 15) / 16 * n;
  const std::int32_t blocks = (n + 15) / 16;
  return steps * (5 * m + 4) < parity * (135 + 6 * blocks);
}

}  // namespace

VOKS_SSSE3 void rsComputeSyndromesSsse3(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                                        const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf,
                                        const LogDomain& logs) {
  if (laneFormIsCheaper(n, parity, gf.m))
    return rsComputeSyndromesLanesSsse3(syndromes, word, n, roots, parity, gf, logs);
  const BitLogs bits(gf, logs);
  std::array<std::uint16_t, 256> logRoots;
  for (std::int32_t j = 0; j < parity; ++j) logRoots[static_cast<std::size_t>(j)] = logs.log(roots[j]);
  syndromeGroups<8>(syndromes, word, n, logRoots.data(), parity, gf, logs, bits);
}

}  // namespace voks
