#include "rs/decode/kernels/scalar/rs_scalar_kernels.hpp"

namespace voks {
namespace {

// G terms at a time over all the values: their logarithms and steps stay in
// registers, and the G chains of additions overlap.
template <std::size_t G>
void accumulateGroup(std::uint8_t* values, std::int32_t count, const std::uint32_t* logs, const std::uint32_t* steps,
                     const std::uint8_t* exp, std::uint32_t q) {
  std::uint32_t log[G], step[G];
  for (std::size_t g = 0; g < G; ++g) {
    log[g] = logs[g];
    step[g] = steps[g];
  }
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint8_t sum = values[i];
    for (std::size_t g = 0; g < G; ++g) {
      sum ^= exp[log[g]];
      log[g] = gfReduce(log[g] + step[g], q);
    }
    values[i] = sum;
  }
}

// The terms in groups of 4, then of 2 and 1.
template <std::size_t G>
void accumulateGroups(std::uint8_t* values, std::int32_t count, const std::uint32_t* logs, const std::uint32_t* steps,
                      std::size_t termCount, const std::uint8_t* exp, std::uint32_t q) {
  std::size_t t = 0;
  for (; t + G <= termCount; t += G) accumulateGroup<G>(values, count, logs + t, steps + t, exp, q);
  if constexpr (G > 1) accumulateGroups<G / 2>(values, count, logs + t, steps + t, termCount - t, exp, q);
}

}  // namespace

void rsAccumulatePowerSumsScalar(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms,
                                 const GFContext_8u& gf) {
  accumulateGroups<4>(values, count, terms.logs.data(), terms.steps.data(), terms.count, gf.expTable, gf.q);
}

}  // namespace voks
