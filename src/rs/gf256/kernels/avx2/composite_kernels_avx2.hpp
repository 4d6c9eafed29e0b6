// The kernels of the AVX2 level that differ from the SSSE3 ones.
// Declarations only: no vector type or inline code, so that any file may
// include it.
#pragma once

#include <cstdint>

namespace voks {

struct CompositeKernels;

// The table lower (the SSSE3 level's) with the kernels that the AVX2 level
// has in a wider form in their places.
CompositeKernels avx2KernelsOver(const CompositeKernels& lower);

// As the SSSE3 kernels, with two 16-byte groups in each 256-bit register.
void avx2CompositeEvalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                             const std::uint8_t* points, std::int32_t groups);
void avx2CompositeEvalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA, std::uint8_t* dstB,
                           const std::uint8_t* b, std::int32_t countB, const std::uint8_t* points,
                           std::int32_t groups);
void avx2CompositeGeometricLanes(std::uint8_t* lanes, const std::uint8_t* scalars, std::int32_t terms,
                                 const std::uint8_t* ratioForms);
void avx2CompositeSyndromes(std::uint8_t* dst, const std::uint8_t* received, std::int32_t n,
                            const std::uint8_t* blockMultipliers, const std::uint8_t* rootMultipliers,
                            std::int32_t count);
void avx2CompositeZeroMasks(std::uint16_t* masks, const std::uint8_t* values, std::int32_t count);
void avx2CompositeWordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count);
void avx2CompositePowerSums(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                            const std::uint8_t* steps, std::int32_t terms);
void avx2CompositeScaleAdd(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, std::uint8_t c);
void avx2CompositeBerlekampMasseyStep(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                                      std::int32_t count, std::uint8_t delta, std::uint8_t inverse);

}  // namespace voks
