// Exponents of a generator of GF(256)'s 255 non-zero elements, which repeat
// with period 255.
#pragma once

#include <cstdint>

namespace voks {

// e modulo 255 for e < 510, as a sum of two exponents below 255 is.
constexpr std::uint32_t mod255(std::uint32_t e) { return e >= 255u ? e - 255u : e; }

}  // namespace voks
