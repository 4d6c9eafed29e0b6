// The Berlekamp-Massey iterations with 256-bit registers (see
// composite_berlekamp_massey_wide_pairs.hpp), the products by nibble-table
// look-ups.
//
// Every function carries the avx2 target attribute instead of the file
// being compiled for AVX2 (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <cstdint>
#include <iterator>

#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

#define VOKS_ITERATION_TARGET [[gnu::target("avx2")]]

#include "rs/gf256/kernels/composite_berlekamp_massey_wide_pairs.hpp"

namespace voks {
namespace {

struct Tables {
  Pair low, high;
};

VOKS_ITERATION_TARGET Pair loadPair(const std::uint8_t* product, const std::uint8_t* poly) {
  return loadHalves(product, poly);
}
VOKS_ITERATION_TARGET void storePair(std::uint8_t* product, std::uint8_t* poly, Pair p) {
  storeHalves(product, poly, p);
}

// c's two scalar tables, each in both halves.
VOKS_ITERATION_TARGET Tables tablesOf(std::uint8_t c) {
  const std::uint8_t* row = compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
  return {_mm256_broadcastsi128_si256(load(row)), _mm256_broadcastsi128_si256(load(row + 16))};
}

VOKS_ITERATION_TARGET Pair mulPair(Pair v, const Tables& t) {
  const Pair nibbles = _mm256_set1_epi8(0x0F);
  return _mm256_xor_si256(_mm256_shuffle_epi8(t.low, _mm256_and_si256(v, nibbles)),
                          _mm256_shuffle_epi8(t.high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibbles)));
}

VOKS_ITERATION_TARGET std::uint8_t productByte(Pair p, Index index) {
  return static_cast<std::uint8_t>(_mm_cvtsi128_si32(productBytes(p, index)));
}

}  // namespace
}  // namespace voks

#include "rs/gf256/kernels/composite_berlekamp_massey_level.hpp"

namespace voks {

// Two rows as Pairs (the level's table takes one row from the SSSE3 level).
VOKS_ITERATION_TARGET void avx2CompositeMulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t,
                                                   const std::uint8_t* factors, std::int32_t count) {
  using MulFactors = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t);
  static constexpr MulFactors kByGroups[] = {mulFactorPairs<1>, mulFactorPairs<2>, mulFactorPairs<3>,
                                             mulFactorPairs<4>, mulFactorPairs<5>};
  static_assert(std::size(kByGroups) == kCompositeFactorGroups);
  kByGroups[groups - 1](rows, factors, count);
}

VOKS_ITERATION_TARGET void avx2CompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups,
                                                                  std::int32_t rho, std::int32_t last) {
  iterations(rows, groups, rho, last);
}

}  // namespace voks
