// Sizes of the decoder context and of the decoders' work buffers. They are
// counted in whole groups of 16 bytes, with room for rounding a block's start
// up to a 16-byte boundary, so that they serve the vector tables and work
// areas of GF(256) fields as well as the byte-wise pipeline.
#pragma once

#include <cstdint>

namespace voks {

// x rounded up to the next multiple of 16.
constexpr std::int32_t rsAlign16(std::int32_t x) { return (x + 15) & ~15; }

constexpr std::int32_t rsDecodeContextSize(std::int32_t parity) { return 5 * rsAlign16(parity) + 1118; }

constexpr std::int32_t rsBerlekampMasseyBufferSize(std::int32_t n, std::int32_t parity) {
  return rsAlign16(n) + 3 * rsAlign16(parity + 1) + 7 * rsAlign16(parity) + 15;
}

constexpr std::int32_t rsEuclidBufferSize(std::int32_t n, std::int32_t parity) {
  return rsAlign16(n) + rsAlign16(2 * parity + 1) + 2 * rsAlign16(parity + 1) + 7 * rsAlign16(parity) + 15;
}

}  // namespace voks
