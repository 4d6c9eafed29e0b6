#include "rs/decode/rs_power_sums.hpp"

#include "rs/decode/kernels/rs_pipeline_kernels.hpp"

namespace voks {

void PowerSumTerms::add(const GFContext_8u& gf, std::uint8_t c, std::uint32_t logX, std::uint32_t i0) {
  if (c == 0) return;
  logs[count] = gfFoldExponent(gf.logTable[c] + std::uint64_t{logX} * i0, gf.m);
  steps[count++] = logX;
}

// Below about three blocks, or 160 products in all, setting up a vector
// level's per-term powers and tables costs more than the scalar twin's
// whole work.
constexpr std::int32_t kFewestVectorValues = 48;
constexpr std::size_t kFewestVectorProducts = 160;

bool rsPowerSumsOnVectors(std::int32_t count, std::size_t terms) {
  const bool small = count < kFewestVectorValues || static_cast<std::size_t>(count) * terms < kFewestVectorProducts;
  return !small && cpuLevelInUse() != CpuLevel::scalar;
}

void rsAccumulatePowerSums(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms, const GFContext_8u& gf) {
  const CpuLevel level = rsPowerSumsOnVectors(count, terms.count) ? cpuLevelInUse() : CpuLevel::scalar;
  rsPipelineKernels(level).powerSums(values, count, terms, gf);
}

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
