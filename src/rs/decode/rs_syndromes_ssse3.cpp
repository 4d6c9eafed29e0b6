// The word is cut into 16-byte blocks from its end, the first block padded
// with zeros in front (leading zeros do not change a value). With B blocks
// and lanes l = 0..15, the value at r is the sum over l of r^(15-l) times
// lane l of  acc := acc r^16 + block,  run over the blocks in order; the
// lanes are folded by Horner's rule at r. Roots go four at a time, so that
// four independent chains of shuffles overlap.
#include "rs/decode/rs_vector_kernels.hpp"

#if VOKS_HAVE_SSSE3_KERNELS

#include <array>
#include <cstring>

#include "rs/decode/rs_nibble_multiply_ssse3.hpp"

namespace voks {
namespace {

using ssse3::BitLogs;
using ssse3::NibbleTables;

constexpr std::int32_t kGroup = 4;

// sum over l of lanes[l] r^(15-l), r = alpha^logR.
std::uint8_t foldLanes(const std::uint8_t* lanes, std::uint32_t logR, const GFContext_8u& gf) {
  const std::uint8_t* exp = gf.expTable;
  const std::uint8_t* log = gf.logTable;
  const std::uint32_t q = gf.q;
  std::uint8_t value = lanes[0];
  for (int l = 1; l < 16; ++l) value = (value == 0 ? 0 : exp[gfReduce(std::uint32_t{log[value]} + logR, q)]) ^ lanes[l];
  return value;
}

// The first block: the word's first n mod 16 bytes (or 16) behind zeros.
VOKS_SSSE3 __m128i firstBlock(const std::uint8_t* word, std::int32_t head) {
  std::array<std::uint8_t, 16> block{};
  std::memcpy(block.data() + (16 - head), word, static_cast<std::size_t>(head));
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.data()));
}

template <std::int32_t G>
VOKS_SSSE3 void syndromeGroup(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                              const std::uint32_t* logRoots, const GFContext_8u& gf, const BitLogs& bits) {
  const std::int32_t head = n % 16 == 0 ? 16 : n % 16;
  NibbleTables step[G];
  __m128i acc[G];
  const __m128i first = firstBlock(word, head);
  for (std::int32_t g = 0; g < G; ++g) {
    step[g] = ssse3::nibbleTables(gf, bits, gfFoldExponent(std::uint64_t{logRoots[g]} * 16, gf.m));
    acc[g] = first;
  }
  for (std::int32_t at = head; at < n; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word + at));
    for (std::int32_t g = 0; g < G; ++g) acc[g] = _mm_xor_si128(ssse3::multiply(acc[g], step[g]), block);
  }
  for (std::int32_t g = 0; g < G; ++g) {
    alignas(16) std::uint8_t lanes[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc[g]);
    syndromes[g] = foldLanes(lanes, logRoots[g], gf);
  }
}

}  // namespace

VOKS_SSSE3 void rsComputeSyndromesSsse3(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                                        const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf) {
  const BitLogs bits(gf);
  const std::uint8_t* log = gf.logTable;
  std::array<std::uint32_t, 256> logRoots;
  for (std::int32_t j = 0; j < parity; ++j) logRoots[static_cast<std::size_t>(j)] = log[roots[j]];
  std::int32_t j = 0;
  for (; j + kGroup <= parity; j += kGroup)
    syndromeGroup<kGroup>(syndromes + j, word, n, logRoots.data() + j, gf, bits);
  for (; j < parity; ++j) syndromeGroup<1>(syndromes + j, word, n, logRoots.data() + j, gf, bits);
}

}  // namespace voks

#endif
