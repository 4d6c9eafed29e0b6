/*
 * Builds the multiplication matrices at compile time, reading each off the products of c with the
 * eight single-bit bytes.
 */
#include "rs/gf256/field/composite_affine_matrices.hpp"

#include "rs/gf256/field/composite_arithmetic.hpp"

namespace voks {
namespace {

consteval std::uint64_t mulMatrixOf(std::uint8_t c) {
  std::uint64_t matrix = 0;
  for (unsigned i = 0; i < 8; ++i) {
    std::uint64_t row = 0;
    for (unsigned j = 0; j < 8; ++j)
      row |= static_cast<std::uint64_t>((compositeMul(c, static_cast<std::uint8_t>(1u << j)) >> i) & 1u) << j;
    // Row 0 lands in the top byte: c = 1 has rows 1 << i and gives kAffineIdentityMatrix.
    matrix |= row << (8 * (7 - i));
  }
  return matrix;
}

consteval std::array<std::uint64_t, 256> everyMulMatrix() {
  std::array<std::uint64_t, 256> matrices{};
  for (unsigned c = 0; c < 256; ++c) matrices[c] = mulMatrixOf(static_cast<std::uint8_t>(c));
  return matrices;
}

}  // namespace

// The header's extern declaration gives this const array external linkage.
alignas(64) const std::array<std::uint64_t, 256> compositeMulMatrices = everyMulMatrix();

}  // namespace voks
