// Multiplication of 16 field elements by one constant with SSSE3 byte
// shuffles, for the vector kernels' own source files only (every function
// here is compiled for SSSE3).
//
// Multiplying by c is linear over the bits of an element, so c x is the sum
// of c times x's low nibble and c times its high nibble; each of the two is
// one look-up in a 16-entry table, and a byte shuffle does 16 look-ups at
// once. The tables come from the m products of c with the single-bit
// elements, whatever the field's representation.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "gf/gf_context.hpp"
#include "rs/decode/rs_log_domain.hpp"

namespace voks::ssse3 {

#define VOKS_SSSE3 __attribute__((target("ssse3")))

// The tables of one constant.
struct NibbleTables {
  __m128i low, high;
};

// Logarithms of the single-bit elements 1, 2, 4, ..., 2^(m-1) of a field,
// looked up once per call and shared by every constant's tables; the bits
// at and above m stand for zero.
struct BitLogs {
  std::uint16_t log[8];
  BitLogs(const GFContext_8u& gf, const LogDomain& logs) {
    const std::int32_t m = gf.m;
    for (std::int32_t k = 0; k < 8; ++k) log[k] = logs.log(k < m ? static_cast<std::uint8_t>(1u << k) : 0);
  }
};

// Lanes whose index has bit k set hold the product, the others zero; summed
// over the four bits of a nibble, that is the product with every nibble.
VOKS_SSSE3 inline __m128i nibbleTable(const std::uint8_t* bitProducts) {
  const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  __m128i table = _mm_setzero_si128();
  for (int k = 0; k < 4; ++k) {
    const __m128i bit = _mm_set1_epi8(static_cast<char>(1 << k));
    const __m128i has = _mm_cmpeq_epi8(_mm_and_si128(index, bit), bit);
    table = _mm_xor_si128(table, _mm_and_si128(has, _mm_set1_epi8(static_cast<char>(bitProducts[k]))));
  }
  return table;
}

// The tables of the non-zero constant alpha^logC (logC below q).
VOKS_SSSE3 inline NibbleTables nibbleTables(const LogDomain& logs, const BitLogs& bits, std::uint32_t logC) {
  std::uint8_t products[8];
  for (int k = 0; k < 8; ++k) products[k] = logs.exp(bits.log[k] + logC);
  return {nibbleTable(products), nibbleTable(products + 4)};
}

// c x for the 16 elements of x.
VOKS_SSSE3 inline __m128i multiply(__m128i x, const NibbleTables& c) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i low = _mm_shuffle_epi8(c.low, _mm_and_si128(x, nibble));
  const __m128i high = _mm_shuffle_epi8(c.high, _mm_and_si128(_mm_srli_epi16(x, 4), nibble));
  return _mm_xor_si128(low, high);
}

}  // namespace voks::ssse3
