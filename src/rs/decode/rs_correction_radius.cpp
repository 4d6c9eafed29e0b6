#include "rs/decode/rs_correction_radius.hpp"

namespace voks {
namespace {

// Without erasures every non-zero value counts, in a loop the compiler can
// run on vectors.
std::int32_t nonZeroValues(const std::uint8_t* values, std::int32_t count) {
  std::int32_t nonZero = 0;
  for (std::int32_t j = 0; j < count; ++j) nonZero += values[j] != 0 ? 1 : 0;
  return nonZero;
}

}  // namespace

bool rsWithinCorrectionRadius(const std::uint8_t* roots, const std::uint8_t* values, std::int32_t count,
                              const ErasureList& erasures, std::int32_t parity) {
  std::int32_t changedOutsideList = 0;
  if (erasures.count == 0) {
    changedOutsideList = nonZeroValues(values, count);
  } else {
    for (std::int32_t j = 0; j < count; ++j)
      if (values[j] != 0 && !erasures.lists(roots[j])) ++changedOutsideList;
  }
  return 2 * changedOutsideList + erasures.count <= parity;
}

}  // namespace voks
