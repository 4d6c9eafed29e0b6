#include "rs/decode/rs_correction_check.hpp"

#include <algorithm>

#include "rs/decode/rs_power_sums.hpp"

namespace voks {

// With r = alpha^b and X = alpha^e, v z_i^e = v X^b X^i: the term v X^i
// taken from i = b on.
bool rsCorrectionsCancelSyndromes(std::uint8_t* syndromes, std::int32_t parity, const std::uint8_t* roots,
                                  const std::uint8_t* values, std::int32_t count, std::uint32_t logFirstRoot,
                                  const GFContext_8u& gf) {
  PowerSumTerms terms;
  for (std::int32_t j = 0; j < count; ++j) terms.add(gf, values[j], roots[j], logFirstRoot);
  rsAccumulatePowerSums(syndromes, parity, terms, gf);
  return std::all_of(syndromes, syndromes + parity, [](std::uint8_t s) { return s == 0; });
}

}  // namespace voks
