// Messages and codewords run from the highest power down, polynomials from
// the lowest power up: moving between the two reverses the bytes.
#pragma once

#include <algorithm>
#include <cstdint>

namespace voks {

// dst[i] := src[count - 1 - i]. When dst is src, the bytes are swapped in
// place; any other overlap is not allowed.
inline void rsReverseInto(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count) {
  if (dst == src)
    std::reverse(dst, dst + count);
  else
    std::reverse_copy(src, src + count, dst);
}

}  // namespace voks
