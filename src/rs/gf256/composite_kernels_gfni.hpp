// The kernels of the GFNI level that differ from the AVX2 ones: products by
// constants as affine instructions, lane-wise products as multiplies in the
// product field (see composite_product_field.hpp). Declarations only, so
// that any file may include it.
#pragma once

#include <cstdint>

namespace voks {

// Products of rows by constants.
void gfniCompositeMulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t rowCount,
                             const std::uint8_t* factors, std::int32_t count);
void gfniCompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                            std::int32_t last);
void gfniCompositeBerlekampMasseyStep(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                                      std::int32_t count, std::uint8_t delta, std::uint8_t inverse);
void gfniCompositeScaleAdd(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, std::uint8_t c);
void gfniCompositePowerSums(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                            const std::uint8_t* steps, std::int32_t terms);

}  // namespace voks
