// The kernels of the AVX-512 level that differ from the GFNI ones: the same
// products in the product field, on 512-bit registers. Declarations only,
// so that any file may include it.
#pragma once

#include <cstdint>

#include "rs/gf256/kernels/composite_parity.hpp"

namespace voks {

// The division by the generator for remainders of one or two chunks (p <=
// 32; composite_parity_avx512.cpp).
inline constexpr std::int32_t kAvx512ParityLongestRemainder = 2;
void avx512CompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                           const CompositeParityCode& code);

// The word syndromes (composite_kernels_avx512_syndromes.cpp).
void avx512CompositeWordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                  const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count);

// The word syndromes through the remainders by the roots' minimal
// polynomials (composite_kernels_avx512_cosets.cpp), which beat Horner's
// rule at every number of cosets that the decoder groups.
void avx512CompositeCosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                   const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count,
                                   const std::uint8_t* cosets);

// Evaluations at point groups (composite_kernels_avx512_eval.cpp).
void avx512CompositeEvalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                               const std::uint8_t* points, std::int32_t groups);
void avx512CompositeEvalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA, std::uint8_t* dstB,
                             const std::uint8_t* b, std::int32_t countB, const std::uint8_t* points,
                             std::int32_t groups);

}  // namespace voks
