// The kernels of the GFNI level that differ from the AVX2 ones: products by
// constants as affine instructions, lane-wise products as multiplies in the
// product field (see composite_product_field.hpp). Declarations only, so
// that any file may include it.
#pragma once

#include <cstdint>

#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {

// The level's table, built anew on each call: a level above builds its own
// from it, since it cannot copy compositeKernelsGfni before that is set.
CompositeKernels gfniKernels();

// The word syndromes (composite_kernels_gfni_syndromes.cpp).
void gfniCompositeWordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count);

// The word syndromes through the roots' cosets
// (composite_kernels_gfni_cosets.cpp), which beat Horner's rule at every
// number of cosets that the decoder groups.
void gfniCompositeCosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                 const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count,
                                 const std::uint8_t* cosets);

// Evaluations at point groups, as the AVX2 kernels.
void gfniCompositeEvalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                             const std::uint8_t* points, std::int32_t groups);
void gfniCompositeEvalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA, std::uint8_t* dstB,
                           const std::uint8_t* b, std::int32_t countB, const std::uint8_t* points, std::int32_t groups);

// Products of rows by constants.
void gfniCompositeMulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t rowCount,
                             const std::uint8_t* factors, std::int32_t count);
void gfniCompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                            std::int32_t last);
void gfniCompositeBerlekampMasseyStep(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                                      std::int32_t count, std::uint8_t delta, std::uint8_t inverse);
void gfniCompositeScaleAdd(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, std::uint8_t c);

// Euclid's algorithm (composite_kernels_gfni_euclid.cpp).
void gfniCompositeEuclid(std::uint8_t* rows, std::int32_t slots, std::int32_t* degrees, std::int32_t stop);

}  // namespace voks
