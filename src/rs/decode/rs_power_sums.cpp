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

}  // namespace voks
