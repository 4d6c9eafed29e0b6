// The parity of a systematic codeword over a catalogued GF(256) field,
// computed on composite bytes 16 message bytes at a time.
//
// With R the partial remainder (p coefficients, highest power first) and M
// the next 16 message bytes, R x^16 + M x^p mod g is R moved up by 16 bytes
// plus the sum over s of X_s H_s, where X = M + the top 16 bytes of R and H_s
// = x^(p + 15 - s) mod g. The 16 products are independent of one another, so
// a block costs a few shuffles per byte instead of a chain of dependent
// steps; each is X_s's two nibble tables (a row of compositeScalarTableRows)
// looked up by H_s's nibbles, which are computed once per call. With 256-bit
// shuffles one instruction looks up the low nibbles of 16 coefficients in
// the low table and their high nibbles in the high table; the two halves
// are added once per block. Messages
// whose length is not a multiple of 16 start with a block padded by zeros
// at the top, which leave the remainder unchanged.
//
// Declarations only: no vector type or inline code, so that any file may
// include it.
#pragma once

#include <cstdint>

struct PolyGF_8u;

namespace voks {

struct CompositeParityCode {
  const std::uint8_t* generator;      // g_0, ..., g_(p-1) in the field's bytes (g is monic)
  std::int32_t parity;                // p, 1 .. 254
  const std::uint8_t* toComposite;    // 32 bytes: phi of the 16 low nibble values,
                                      // then of the 16 high ones
  const std::uint8_t* fromComposite;  // 32 bytes: the same for the inverse of phi
  const std::uint8_t* powers;         // null, or for p <= kStoredParityPowersMax the powers H_0 .. H_15
                                      // ready-made in kStoredParityPowerBytes, 16-byte aligned: for p <=
                                      // kStoredPowerNibblesMax the rows the block steps read (see
                                      // CompositeParityPowers), else 16 rows of 32 composite bytes,
                                      // highest power first, zero from p on
  const PolyGF_8u* polynomial;        // g itself, over its field (the scalar level's shift register
                                      // computes with the field's tables)
};

// The largest p whose powers a caller may pass ready-made, the largest p
// for which they are passed in nibble form, and their bytes.
inline constexpr std::int32_t kStoredParityPowersMax = 32;
inline constexpr std::int32_t kStoredPowerNibblesMax = 16;
inline constexpr std::int32_t kStoredParityPowerBytes = 16 * kStoredParityPowersMax;

// parity[0 .. p-1] := x^p m(x) mod g in the field's own bytes, highest power
// first, for the message's k >= 1 field bytes (highest power first). Writes
// exactly p bytes and reads exactly k; the two may lie anywhere and must not
// overlap.
void ssse3CompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                          const CompositeParityCode& code);
void avx2CompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                         const CompositeParityCode& code);
// The GFNI form takes remainders of 2 .. kGfniParityLongestRemainder chunks
// of 16 coefficients (16 < p <= 64).
inline constexpr std::int32_t kGfniParityLongestRemainder = 4;
void gfniCompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                         const CompositeParityCode& code);

// The nibbles of H_s (see above), in row s of 32 V bytes for a remainder of
// V chunks: for each chunk of 16 coefficients (highest powers first) their
// 16 low nibbles, then their 16 high nibbles; zero from coefficient p to the
// end of its chunk. The step both levels share before their message loops.
struct CompositeParityPowers {
  alignas(32) std::uint8_t nibbles[16 * 512];
};
template <int V>
constexpr std::int32_t parityPowerRowAt(int s) {
  return 32 * V * s;
}
void ssse3CompositeParityPowers(CompositeParityPowers& powers, const CompositeParityCode& code);

}  // namespace voks
