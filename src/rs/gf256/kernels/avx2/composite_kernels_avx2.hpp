// The kernels of the AVX2 level that differ from the SSSE3 ones, and the
// SSSE3 step they share. Declarations only: no vector type or inline code,
// so that any file may include it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace voks {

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

// The powers z^16, z^8, z^4, z^2 and z of the points z_j = phi(roots[j]) of
// the word syndromes: row e (kWordRootPowerRow bytes, aligned) holds
// z_j^(16 >> e) at byte j, over the groups that count touches.
inline constexpr std::size_t kWordRootPowerRow = 256;
void ssse3WordRootPowers(std::uint8_t* rows, const std::uint8_t* roots, std::int32_t count,
                         const std::uint8_t* nibbleImages);

// The end of the block syndromes of 16 roots: their lane sums (256 bytes,
// aligned, row j those of root j) to their 16 values at dst, with the roots'
// multiplier forms (one aligned 64-byte group).
void ssse3FoldLaneSums(std::uint8_t* dst, const std::uint8_t* laneSums, const std::uint8_t* rootForms);

}  // namespace voks
