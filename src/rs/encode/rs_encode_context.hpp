// Layout of the encoder context.
//
// 32 bytes of fixed fields, then the generator polynomial object of maximal
// degree n - k (its own 32-byte header and n - k + 1 coefficient bytes), so
// n - k + 65 bytes in all. Packed and padded by hand like every context (see
// gf/gf_context.hpp).
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "poly/poly_object.hpp"
#include "voks.h"

struct __attribute__((packed)) RSEncodeContext_8u {
  std::uint32_t id;
  std::int32_t n;  // codeword length
  std::int32_t k;  // message length
  std::uint8_t reserved[4];
  const GFContext_8u* field;
  PolyGF_8u* genPoly;  // the object directly after these fields
};
static_assert(sizeof(RSEncodeContext_8u) == 32);
