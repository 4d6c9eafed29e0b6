// Layout of the decoder context.
//
// 72 bytes of fixed fields, then, from the first 16-byte boundary after them,
// the root table: A = al(n - k) bytes, entry i the code's root r alpha^i for
// i < n - k and zero beyond. For a catalogued GF(256) field there follow
// 1024 bytes that hold the multiplier forms of beta^0 .. beta^15 and the
// code's generator polynomial (see gf256_decoder_tables.hpp), and the
// multiplier forms of the composite images of the A root-table entries (4 A
// bytes), and the five pointers after rootTable are set; for any other field
// they are null, and the size query keeps room for those tables whatever the
// field (see rs_decode_sizes.hpp).
// Packed and padded by hand like every context (see gf/gf_context.hpp).
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "voks.h"

struct __attribute__((packed)) RSDecodeContext_8u {
  std::uint32_t id;
  std::int32_t n;  // codeword length
  std::int32_t k;  // message length
  std::uint8_t reserved[4];
  const GFContext_8u* field;
  std::uint8_t* rootTable;
  const std::uint8_t* toComposite;
  std::uint8_t* rootMultipliers;
  std::uint8_t* powerMultipliers;
  const std::uint8_t* compositeExp;
  const std::uint8_t* compositeLog;
};
static_assert(sizeof(RSDecodeContext_8u) == 72);

namespace voks {

// The number of parity symbols p = n - k, which is also the number of roots.
inline std::int32_t rsParity(const RSDecodeContext_8u& rs) { return rs.n - rs.k; }

}  // namespace voks
