// Products of 16 field elements with 16 different constants, lane by lane,
// for the vector kernels' own source files only (every function here is
// compiled for SSSE3).
//
// A product v x is linear over the bits of v: v x = the sum over the set
// bits k of v of x 2^k. With the m bit multiples R_k = x 2^k prepared once
// (by lane-uniform products with the quotients of the single-bit elements),
// a product costs m masked additions and no look-up, whatever the field's
// representation. The instances are per m, so that the bit loop unrolls.
#pragma once

#include "rs/decode/kernels/ssse3/rs_nibble_multiply_ssse3.hpp"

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

// R_k = x 2^k for k < M, each from the one before: R_k = R_(k-1) times the
// quotient 2^k / 2^(k-1), which stepTables[k] multiplies by.
template <std::int32_t M>
VOKS_SSSE3 inline void bitMultiples(__m128i* multiples, __m128i x, const NibbleTables* stepTables) {
  multiples[0] = x;
  for (std::int32_t k = 1; k < M; ++k) multiples[k] = ssse3::multiply(multiples[k - 1], stepTables[k]);
}

// tables[k] multiplies by the quotient 2^k / 2^(k-1) of single-bit elements,
// 0 < k < m. In a polynomial basis every quotient is x, and a quotient equal
// to the one before shares its tables, so that they are built once.
VOKS_SSSE3 inline void bitStepTables(NibbleTables* tables, const GFContext_8u& gf, const LogDomain& logs) {
  const BitLogs bits(gf, logs);
  const std::uint32_t order = gf.q - 1;
  std::uint32_t previous = order;  // no quotient has this logarithm
  for (std::int32_t k = 1; k < gf.m; ++k) {
    const std::uint32_t high = bits.log[k], low = bits.log[k - 1];
    const std::uint32_t quotient = high >= low ? high - low : high + order - low;
    tables[k] = quotient == previous ? tables[k - 1] : nibbleTables(logs, bits, quotient);
    previous = quotient;
  }
}

VOKS_SSSE3 inline __m128i broadcast(std::uint8_t c) { return _mm_set1_epi8(static_cast<char>(c)); }

}  // namespace voks::ssse3
