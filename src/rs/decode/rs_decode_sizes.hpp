// Sizes of the decoder context and of the decoders' work buffers. They are
// counted in whole groups of 16 bytes, with room for rounding a block's start
// up to a 16-byte boundary, so that they serve the vector tables and work
// areas of GF(256) fields as well as the byte-wise pipeline.
#pragma once

#include <cstdint>

namespace voks {

// x rounded up to the next multiple of 16.
constexpr std::int32_t rsAlign16(std::int32_t x) { return (x + 15) & ~15; }

// The first 16-byte boundary at or after p.
inline std::uint8_t* rsAlignUp16(std::uint8_t* p) {
  const auto misalignment = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p) & 15u);
  return misalignment == 0 ? p : p + (16 - misalignment);
}

// The decoder context: room for its fixed fields (72 bytes are used), room
// for rounding the start of its tables up to a 16-byte boundary whatever the
// block's alignment, then the tables, each a whole number of 16-byte groups:
// the root table (A = al(p) bytes), room for the multiplier forms of the 256
// powers of the composite field's generator (1024 bytes; the first 16 of
// them and the code's generator polynomial are kept there) and the forms of
// the roots (4 A).
inline constexpr std::int32_t kDecodeFixedFieldsRoom = 79;
inline constexpr std::int32_t kDecodeAlignmentRoom = 15;
inline constexpr std::int32_t kPowerMultiplierBytes = 1024;
constexpr std::int32_t rsRootMultiplierBytes(std::int32_t parity) { return 4 * rsAlign16(parity); }

constexpr std::int32_t rsDecodeContextSize(std::int32_t parity) {
  return kDecodeFixedFieldsRoom + kDecodeAlignmentRoom + rsAlign16(parity) + kPowerMultiplierBytes +
         rsRootMultiplierBytes(parity);
}
static_assert(rsDecodeContextSize(32) == 5 * 32 + 1118);

constexpr std::int32_t rsBerlekampMasseyBufferSize(std::int32_t n, std::int32_t parity) {
  return rsAlign16(n) + 3 * rsAlign16(parity + 1) + 7 * rsAlign16(parity) + 15;
}

constexpr std::int32_t rsEuclidBufferSize(std::int32_t n, std::int32_t parity) {
  return rsAlign16(n) + rsAlign16(2 * parity + 1) + 2 * rsAlign16(parity + 1) + 7 * rsAlign16(parity) + 15;
}

}  // namespace voks
