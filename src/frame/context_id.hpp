// The identifier word at the head of every context. Stored little-endian, so
// that the four bytes in memory read as ASCII letters.
#pragma once

#include <cstdint>

namespace voks {

inline constexpr std::uint32_t CtxIdGF = 0x434D416E;        // "nAMC"
inline constexpr std::uint32_t CtxIdPoly = 0x434D416F;      // "oAMC"
inline constexpr std::uint32_t CtxIdRSEncode = 0x434D4170;  // "pAMC"
inline constexpr std::uint32_t CtxIdRSDecode = 0x434D4171;  // "qAMC"

// True when the block starts with the given identifier. Reads the word
// bytewise so that any caller pointer (any alignment, any kind) is fine.
bool hasContextId(const void* context, std::uint32_t id);

}  // namespace voks
