// Products of 16 field elements with 16 different constants, lane by lane,
// for the vector kernels' own source files only (every function here is
// compiled for SSSE3).
//
// A product v x is linear over the bits of v: v x = the sum over the set
// bits k of v of x 2^k. With the m bit multiples R_k = x 2^k prepared once
// (by multiplying x with the single-bit elements' nibble tables), a product
// costs m masked additions and no look-up, whatever the field's
// representation. The instances are per m, so that the bit loop unrolls.
#pragma once

#include "rs/decode/rs_nibble_multiply_ssse3.hpp"

namespace voks::ssse3 {

// v x lane by lane, given the bit multiples R_k = x 2^k of x: the set bits
// k of v, bit k as the mask of the lanes whose bit k is set (a 16-bit shift
// brings bit k of each byte to the byte's sign), pick R_k; two partial sums
// halve the chain of additions.
template <std::int32_t M>
VOKS_SSSE3 inline __m128i multiplyByLanes(__m128i v, const __m128i* multiples) {
  const __m128i zero = _mm_setzero_si128();
  __m128i sums[2] = {zero, zero};
  for (std::int32_t k = 0; k < M; ++k) {
    const __m128i set = _mm_cmplt_epi8(_mm_slli_epi16(v, 7 - k), zero);
    sums[k & 1] = _mm_xor_si128(sums[k & 1], _mm_and_si128(set, multiples[k]));
  }
  return _mm_xor_si128(sums[0], sums[1]);
}

// R_k = x 2^k for k < M.
template <std::int32_t M>
VOKS_SSSE3 inline void bitMultiples(__m128i* multiples, __m128i x, const NibbleTables* bitTables) {
  multiples[0] = x;
  for (std::int32_t k = 1; k < M; ++k) multiples[k] = ssse3::multiply(x, bitTables[k]);
}

// tables[k] multiplies by the single-bit element 2^k, 0 < k < m.
VOKS_SSSE3 inline void singleBitTables(NibbleTables* tables, const GFContext_8u& gf, const LogDomain& logs) {
  const BitLogs bits(gf, logs);
  for (std::int32_t k = 1; k < gf.m; ++k) tables[k] = nibbleTables(logs, bits, bits.log[k]);
}

VOKS_SSSE3 inline __m128i broadcast(std::uint8_t c) { return _mm_set1_epi8(static_cast<char>(c)); }

}  // namespace voks::ssse3
