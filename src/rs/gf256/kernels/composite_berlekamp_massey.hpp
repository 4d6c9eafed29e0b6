// The Berlekamp-Massey iterations of each level (see
// compositeBerlekampMasseyIterations in composite_kernels.hpp), and the
// AVX2 level's products of two rows with the erasure factors, which share
// their registers (compositeMulFactors).
// Declarations only, so that any file may include it.
#pragma once

#include <cstdint>

namespace voks {

void scalarCompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                              std::int32_t last);
void ssse3CompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                             std::int32_t last);
void avx2CompositeMulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t rowCount,
                             const std::uint8_t* factors, std::int32_t count);
void avx2CompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                            std::int32_t last);

}  // namespace voks
