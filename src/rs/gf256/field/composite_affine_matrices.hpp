// The bit matrix of the product by every composite byte c, in the form that
// the Galois-field affine instruction takes: multiplying by c is linear over
// GF(2), so one affine instruction with c's matrix multiplies every byte of
// a register by c. Entry c's byte 7 - i holds, in bit j, bit i of c 2^j, so
// that bit i of the result is the parity of that byte and the input.
//
// Declaration only, so that code compiled for any instruction set can
// include it.
#pragma once

#include <array>
#include <cstdint>

namespace voks {

// 2 KB, one 64-bit matrix per composite byte.
extern const std::array<std::uint64_t, 256> compositeMulMatrices;

// The identity map in the same form: with it the affine-inverse instruction
// gives plain inverses.
inline constexpr std::uint64_t kAffineIdentityMatrix = 0x0102040810204080u;

// The matrix of a move of bits: bit from[i] of a byte to bit i, bit i clear
// where from[i] is -1.
constexpr std::uint64_t bitPermutationMatrix(const std::array<int, 8>& from) {
  std::uint64_t matrix = 0;
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i] >= 0) matrix |= std::uint64_t{1} << (8 * (7 - i) + static_cast<std::size_t>(from[i]));
  return matrix;
}

}  // namespace voks
