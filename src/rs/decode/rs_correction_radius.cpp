#include "rs/decode/rs_correction_radius.hpp"

namespace voks {

bool rsWithinCorrectionRadius(const std::uint8_t* roots, const std::uint8_t* values, std::int32_t count,
                              const ErasureList& erasures, std::int32_t parity) {
  std::int32_t changedOutsideList = 0;
  for (std::int32_t j = 0; j < count; ++j)
    if (values[j] != 0 && !erasures.lists(roots[j])) ++changedOutsideList;
  return 2 * changedOutsideList + erasures.count <= parity;
}

}  // namespace voks
