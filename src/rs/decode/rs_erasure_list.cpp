#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

bool rsReadErasureList(const std::int32_t* list, std::int32_t count, std::int32_t n, std::int32_t parity,
                       ErasureList& erasures) {
  erasures.count = 0;
  erasures.listed = {};
  erasures.repeated = false;
  if (list == nullptr || count == 0) return true;
  if (count < 1 || count > parity) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    if (list[i] < 0 || list[i] > n - 1) return false;
    const auto exponent = static_cast<std::uint8_t>(n - 1 - list[i]);
    erasures.exponents[static_cast<std::size_t>(i)] = exponent;
    erasures.repeated = erasures.repeated || erasures.lists(exponent);
    erasures.listed[exponent >> 6] |= std::uint64_t{1} << (exponent & 63);
  }
  erasures.count = count;
  return true;
}

}  // namespace voks
