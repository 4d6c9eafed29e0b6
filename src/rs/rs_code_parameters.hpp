// Code parameters shared by the encoder and the decoder contexts: the
// codeword length n, the message length k and the first root r of an (n, k)
// code over a field.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "voks.h"

namespace voks {

// The bounds that hold for some field (n at most 255, the largest q - 1):
// what the size queries accept.
inline bool rsParametersFitSomeField(std::int32_t n, std::int32_t k) { return n >= 2 && n <= 255 && k >= 1 && k < n; }

// The checks of an initialisation after its null-pointer tests: the field's
// identifier, then n and k against the field, then the first root.
VokResult rsCheckCodeSetup(std::int32_t n, std::int32_t k, const GFContext_8u* field, std::uint8_t firstRoot);

// True when every one of the count message or codeword symbols is a field
// element (below q).
bool rsSymbolsInField(const std::uint8_t* symbols, std::int32_t count, const GFContext_8u& field);

}  // namespace voks
