// The byte-wise pipeline's scalar kernels, the twins of every vector level:
// the syndromes, the sums of geometric terms and the Chien search's locator
// values, by the field's log-domain tables.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "rs/decode/rs_log_domain.hpp"
#include "rs/decode/rs_power_sums.hpp"

namespace voks {

// As rsComputeSyndromes (rs/decode/rs_syndromes.hpp).
void rsComputeSyndromesScalar(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                              const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf,
                              const LogDomain& logs);

// As rsAccumulatePowerSums (rs/decode/rs_power_sums.hpp).
void rsAccumulatePowerSumsScalar(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms,
                                 const GFContext_8u& gf);

// values[i] := the polynomial with coefficients coeffs[0..degree] at
// alpha^(firstLog + i), for i = 0 .. count - 1, where the points do not pass
// alpha^(q-1) = 1: firstLog + count - 1 <= q - 1.
void rsLocatorValuesScalar(std::uint8_t* values, const std::uint8_t* coeffs, std::int32_t degree, std::int32_t count,
                           std::uint32_t firstLog, const GFContext_8u& gf, const LogDomain& logs);

}  // namespace voks
