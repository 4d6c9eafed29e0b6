// The Chien search's evaluations: a locator's values at consecutive powers
// of alpha.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "rs/decode/rs_log_domain.hpp"

namespace voks {

// values[i] := the polynomial with coefficients coeffs[0..degree] at
// alpha^(firstLog + i), for i = 0 .. count - 1, where the points do not pass
// alpha^(q-1) = 1: firstLog + count - 1 <= q - 1. The scalar level, the twin
// of every vector level.
void rsLocatorValuesScalar(std::uint8_t* values, const std::uint8_t* coeffs, std::int32_t degree, std::int32_t count,
                           std::uint32_t firstLog, const GFContext_8u& gf, const LogDomain& logs);

}  // namespace voks
