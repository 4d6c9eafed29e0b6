// The distinct prime factors of 2^j - 1, j = 1..32, for order tests.
//
// Row j lists 1, then the distinct primes below 2^j - 1 that divide it in
// increasing order, then 2^j - 1 itself (so a prime 2^j - 1 gives 1, 2^j - 1
// and j = 1 gives 1, 1). Every entry after the first is used as a divisor.
#pragma once

#include <cstdint>

namespace voks {

inline constexpr int kOrderFactorMinJ = 1;
inline constexpr int kOrderFactorMaxJ = 32;

// The row for j, or null for j outside 1..32.
const std::uint32_t* gfOrderFactorRow(int j);
// The row's length, 0 for j outside 1..32.
std::uint64_t gfOrderFactorCount(int j);

}  // namespace voks
