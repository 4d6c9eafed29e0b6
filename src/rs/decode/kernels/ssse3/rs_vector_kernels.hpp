// The 16-byte vector twins of the syndrome and power-sum kernels, for CPUs
// with SSSE3.
//
// Both multiply 16 field elements at once by one constant with two 16-entry
// tables (the constant's products with the low and the high nibble, looked
// up by a byte shuffle), which works for any m <= 8 and any representation:
// multiplying by a constant is linear over the bits of an element.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "rs/decode/rs_log_domain.hpp"
#include "rs/decode/rs_power_sums.hpp"

namespace voks {

// Horner's rule over the word in 16-byte blocks, one lane-uniform
// multiplier r^16 per root, then the 16 lanes folded into the syndrome.
void rsComputeSyndromesSsse3(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                             const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf,
                             const LogDomain& logs);

// The roots in the lanes, 16 at a time, each step of Horner's rule a
// product with per-lane constants by the bits of the running values: the
// faster form for short words with many roots (rsComputeSyndromesSsse3
// chooses it). Up to kHalvesRoots roots share the vector with a second copy
// of themselves, and each takes one step per two bytes.
inline constexpr std::int32_t kHalvesRoots = 8;
void rsComputeSyndromesLanesSsse3(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                                  const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf,
                                  const LogDomain& logs);

// Sixteen consecutive points in the lanes, Horner's rule a product with
// per-lane constants by the bits of the running values.
void rsLocatorValuesSsse3(std::uint8_t* values, const std::uint8_t* coeffs, std::int32_t degree, std::int32_t count,
                          std::uint32_t firstLog, const GFContext_8u& gf, const LogDomain& logs);

// Every term as 16 consecutive powers at once, advanced by X^16 per block.
void rsAccumulatePowerSumsSsse3(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms,
                                const GFContext_8u& gf);

}  // namespace voks
