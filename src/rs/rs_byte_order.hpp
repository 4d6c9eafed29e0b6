// Messages and codewords run from the highest power down, polynomials from
// the lowest power up: moving between the two reverses the bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace voks {

// dst[i] := src[count - 1 - i]. When dst is src, the bytes are swapped in
// place; any other overlap is not allowed.
// Separate arrays are reversed eight bytes at a time.
inline void rsReverseInto(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count) {
  if (dst == src) {
    std::reverse(dst, dst + count);
    return;
  }
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, src + count - 8 - i, sizeof word);
    word = __builtin_bswap64(word);
    std::memcpy(dst + i, &word, sizeof word);
  }
  for (; i < count; ++i) dst[i] = src[count - 1 - i];
}

}  // namespace voks
