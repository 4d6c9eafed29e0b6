#include "rs/decode/kernels/scalar/rs_scalar_kernels.hpp"

#include "rs/decode/rs_horner_points.hpp"

namespace voks {

// Point i has the logarithm firstLog + i, at most q - 1, which mulByLog
// takes as it is.
void rsLocatorValuesScalar(std::uint8_t* values, const std::uint8_t* coeffs, std::int32_t degree, std::int32_t count,
                           std::uint32_t firstLog, const GFContext_8u&, const LogDomain& logs) {
  const auto pointLog = [firstLog](std::int32_t i) {
    return static_cast<std::uint16_t>(firstLog + static_cast<std::uint32_t>(i));
  };
  evaluateAll<4>(values, coeffs, degree, 0, count, pointLog, logs);
}

}  // namespace voks
