#include "rs/decode/rs_correction_radius.hpp"

namespace voks {

// Every non-zero value counts, in a loop the compiler can run on vectors.
bool rsWithinCorrectionRadius(const std::uint8_t* values, std::int32_t count, std::int32_t rho,
                              std::int32_t parity) {
  std::int32_t changedOutsideList = 0;
  for (std::int32_t j = 0; j < count - rho; ++j) changedOutsideList += values[j] != 0 ? 1 : 0;
  return 2 * changedOutsideList + rho <= parity;
}

}  // namespace voks
