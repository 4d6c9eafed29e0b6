#include "rs/decode/rs_power_sums.hpp"

#include "rs/decode/rs_kernel_level.hpp"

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

void rsAccumulatePowerSums(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms, const GFContext_8u& gf) {
  const bool small = count < kFewestVectorValues || static_cast<std::size_t>(count) * terms.count < kFewestVectorProducts;
  const KernelLevel level = small ? KernelLevel::Scalar : rsBestKernelLevel();
  rsKernelsOf(level).powerSums(values, count, terms, gf);
}

// One term at a time over all the values: the term's logarithm and step
// stay in registers, and the additions into the values do not depend on one
// another's products.
void rsAccumulatePowerSumsScalar(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms,
                                 const GFContext_8u& gf) {
  // Locals, so that the stores cannot be taken to change the tables.
  const std::uint8_t* exp = gf.expTable;
  const std::uint32_t q = gf.q;
  const std::size_t termCount = terms.count;
  for (std::size_t t = 0; t < termCount; ++t) {
    std::uint32_t log = terms.logs[t];
    const std::uint32_t step = terms.steps[t];
    for (std::int32_t i = 0; i < count; ++i) {
      values[i] ^= exp[log];
      log = gfReduce(log + step, q);
    }
  }
}

}  // namespace voks
