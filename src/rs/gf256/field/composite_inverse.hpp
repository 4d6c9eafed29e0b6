// The inverse of every composite byte, as one constant table: entry c is
// the d with c d = 1, and entry 0 is 0. The representation is the same for
// every catalogued field, so one table serves them all.
//
// Declaration only, so that code compiled for any instruction set can
// include it.
#pragma once

#include <array>
#include <cstdint>

namespace voks {

extern const std::array<std::uint8_t, 256> compositeInverse;

}  // namespace voks
