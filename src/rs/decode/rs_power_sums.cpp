#include "rs/decode/rs_power_sums.hpp"

#include "rs/decode/rs_kernel_level.hpp"

namespace voks {

void PowerSumTerms::add(const GFContext_8u& gf, std::uint8_t c, std::uint32_t logX, std::uint32_t i0) {
  if (c == 0) return;
  logs[count] = gfFoldExponent(gf.logTable[c] + std::uint64_t{logX} * i0, gf.m);
  steps[count++] = logX;
}

// Below about three blocks, setting up a vector level's per-term powers and
// tables costs more than the scalar twin's whole work.
constexpr std::int32_t kFewestVectorValues = 48;

void rsAccumulatePowerSums(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms, const GFContext_8u& gf) {
  const KernelLevel level = count < kFewestVectorValues ? KernelLevel::Scalar : rsBestKernelLevel();
  rsKernelsOf(level).powerSums(values, count, terms, gf);
}

void rsAccumulatePowerSumsScalar(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms,
                                 const GFContext_8u& gf) {
  // Locals, so that the stores cannot be taken to change the tables.
  const std::uint8_t* exp = gf.expTable;
  const std::uint32_t q = gf.q;
  const std::size_t termCount = terms.count;
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint8_t sum = values[i];
    for (std::size_t t = 0; t < termCount; ++t) {
      sum ^= exp[terms.logs[t]];
      terms.logs[t] = gfReduce(terms.logs[t] + terms.steps[t], q);
    }
    values[i] = sum;
  }
}

}  // namespace voks
