#include "rs/decode/rs_power_sums.hpp"

namespace voks {

void PowerSumTerms::add(const GFContext_8u& gf, std::uint8_t c, std::uint32_t logX, std::uint32_t i0) {
  if (c == 0) return;
  logs[count] = gfFoldExponent(gf.logTable[c] + std::uint64_t{logX} * i0, gf.m);
  steps[count++] = logX;
}

void rsAccumulatePowerSums(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms, const GFContext_8u& gf) {
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint8_t sum = values[i];
    for (std::size_t t = 0; t < terms.count; ++t) {
      sum ^= gf.expTable[terms.logs[t]];
      terms.logs[t] = gfReduce(terms.logs[t] + terms.steps[t], gf.q);
    }
    values[i] = sum;
  }
}

}  // namespace voks
