#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

// An entry is valid when 0 <= entry <= n - 1, one unsigned comparison. A
// byte listed twice finds its bit already set.
bool rsReadErasureList(const std::int32_t* list, std::int32_t count, std::int32_t n, std::int32_t parity,
                       ErasureList& erasures) {
  erasures.count = 0;
  erasures.listed = {};
  erasures.repeated = false;
  if (list == nullptr || count == 0) return true;
  if (count < 1 || count > parity) return false;
  const auto length = static_cast<std::uint32_t>(n);
  std::uint64_t seen = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::uint32_t>(list[i]);
    if (index >= length) return false;
    const auto exponent = static_cast<std::uint8_t>(length - 1u - index);
    erasures.exponents[static_cast<std::size_t>(i)] = exponent;
    std::uint64_t& word = erasures.listed[exponent >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (exponent & 63);
    seen |= word & bit;
    word |= bit;
  }
  erasures.repeated = seen != 0;
  erasures.count = count;
  return true;
}

}  // namespace voks
