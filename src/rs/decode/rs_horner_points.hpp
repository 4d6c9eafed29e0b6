// Horner's rule at several points at once, from the branch-free tables of
// LogDomain: the evaluations of the Chien search's scalar level and of
// Forney's formula.
#pragma once

#include <cstdint>

#include "rs/decode/rs_log_domain.hpp"

namespace voks {

// values[j + g] := sum over i of c[Stride i] (alpha^pointLog(j + g))^i, for
// G points at once by Horner's rule, the G chains interleaved so that their
// look-ups overlap. pointLog gives logarithms of at most q - 1.
template <std::int32_t G, std::int32_t Stride, typename PointLog>
inline void evaluateAtPoints(std::uint8_t* values, const std::uint8_t* c, std::int32_t degree, std::int32_t j,
                             const PointLog& pointLog, const LogDomain& logs) {
  const std::int32_t top = degree - degree % Stride;
  std::uint16_t logX[G];
  std::uint8_t v[G];
  for (std::int32_t g = 0; g < G; ++g) {
    logX[g] = pointLog(j + g);
    v[g] = c[top];
  }
  for (std::int32_t i = top - Stride; i >= 0; i -= Stride)
    for (std::int32_t g = 0; g < G; ++g) v[g] = logs.mulByLog(v[g], logX[g]) ^ c[i];
  for (std::int32_t g = 0; g < G; ++g) values[j + g] = v[g];
}

// The points 0 .. count - 1 in groups of 4, then of 2 and 1.
template <std::int32_t G, std::int32_t Stride = 1, typename PointLog>
inline void evaluateAll(std::uint8_t* values, const std::uint8_t* c, std::int32_t degree, std::int32_t first,
                        std::int32_t count, const PointLog& pointLog, const LogDomain& logs) {
  std::int32_t j = first;
  for (; j + G <= count; j += G) evaluateAtPoints<G, Stride>(values, c, degree, j, pointLog, logs);
  if constexpr (G > 1) evaluateAll<G / 2, Stride>(values, c, degree, j, count, pointLog, logs);
}

}  // namespace voks
