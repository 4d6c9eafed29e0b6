// Sums of terms c_t X_t^i at consecutive exponents i, the one loop behind
// the Chien search and the correction check.
//
// Each non-zero term is kept by its logarithm and advances by the logarithm
// of X_t from one exponent to the next, so a value costs one addition, one
// conditional subtraction and one look-up per term, and the terms do not
// wait on each other.
#pragma once

#include <array>
#include <cstdint>

#include "gf/gf_context.hpp"

namespace voks {

struct PowerSumTerms {
  std::array<std::uint32_t, 256> logs;   // log of each term's current value, below q
  std::array<std::uint32_t, 256> steps;  // log X_t, below q - 1
  std::size_t count = 0;

  // Adds the term c X^i0 (stepping by X = alpha^logX) unless c is 0.
  void add(const GFContext_8u& gf, std::uint8_t c, std::uint32_t logX, std::uint32_t i0);
};

// Whether rsAccumulatePowerSums runs a vector level for count values of
// about `terms` terms: the CPU has one, and there are enough products to pay
// for setting it up.
bool rsPowerSumsOnVectors(std::int32_t count, std::size_t terms);

// values[i] ^= the sum over the terms of c_t X_t^(i0 + i), for i = 0 ..
// count - 1 (at most 256). The terms are used up. Runs the fastest kernel
// level of the CPU.
void rsAccumulatePowerSums(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms, const GFContext_8u& gf);

}  // namespace voks
