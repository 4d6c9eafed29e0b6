#include "rs/decode/kernels/scalar/rs_scalar_kernels.hpp"

namespace voks {
namespace {

// G syndromes advance together, one word byte at a time from the highest
// power down (Horner's rule at G roots at once): the G running values and
// their roots' logarithms stay in registers, their products overlap instead
// of waiting on each other, and each product is one branch-free look-up.
template <std::int32_t G>
void syndromeGroup(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                   const LogDomain& logs) {
  std::uint16_t logRoot[G];
  std::uint32_t value[G];  // bytes, held wide so that they index without extension
  for (std::int32_t g = 0; g < G; ++g) {
    logRoot[g] = logs.log(roots[g]);
    value[g] = word[0];
  }
  for (std::int32_t i = 1; i < n; ++i) {
    const std::uint32_t c = word[i];
    for (std::int32_t g = 0; g < G; ++g) value[g] = logs.mulByLog(static_cast<std::uint8_t>(value[g]), logRoot[g]) ^ c;
  }
  for (std::int32_t g = 0; g < G; ++g) syndromes[g] = static_cast<std::uint8_t>(value[g]);
}

// Runs the roots in groups of 16, then of 8, 4, 2 and 1: long independent
// chains hide the latency of the look-ups.
template <std::int32_t G>
void syndromeGroups(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                    std::int32_t parity, const LogDomain& logs) {
  std::int32_t j = 0;
  for (; j + G <= parity; j += G) syndromeGroup<G>(syndromes + j, word, n, roots + j, logs);
  if constexpr (G > 1) syndromeGroups<G / 2>(syndromes + j, word, n, roots + j, parity - j, logs);
}

}  // namespace

void rsComputeSyndromesScalar(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                              const std::uint8_t* roots, std::int32_t parity, const GFContext_8u&,
                              const LogDomain& logs) {
  syndromeGroups<8>(syndromes, word, n, roots, parity, logs);
}

}  // namespace voks
