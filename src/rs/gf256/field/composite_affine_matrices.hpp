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

// The matrix of the linear map whose image of 2^j is columns[j].
constexpr std::uint64_t affineMatrixOfColumns(const std::array<std::uint8_t, 8>& columns) {
  std::uint64_t matrix = 0;
  for (unsigned i = 0; i < 8; ++i)
    for (unsigned j = 0; j < 8; ++j) matrix |= static_cast<std::uint64_t>(columns[j] >> i & 1u) << (8 * (7 - i) + j);
  return matrix;
}

// What the affine instruction makes of x: bit i is the parity of x and the
// matrix's byte 7 - i.
constexpr std::uint8_t affineImage(std::uint64_t matrix, std::uint8_t x) {
  unsigned image = 0;
  for (unsigned i = 0; i < 8; ++i)
    image |= static_cast<unsigned>(__builtin_parityll((matrix >> (8 * (7 - i))) & x)) << i;
  return static_cast<std::uint8_t>(image);
}

// The matrix of a move of bits: bit from[i] of a byte to bit i, bit i clear
// where from[i] is -1.
constexpr std::uint64_t bitPermutationMatrix(const std::array<int, 8>& from) {
  std::array<std::uint8_t, 8> columns{};
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i] >= 0) columns[static_cast<std::size_t>(from[i])] |= static_cast<std::uint8_t>(1u << i);
  return affineMatrixOfColumns(columns);
}

}  // namespace voks
