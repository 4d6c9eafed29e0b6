// The Berlekamp-Massey iterations with 256-bit registers (see
// composite_berlekamp_massey_wide_pairs.hpp), the products by nibble-table
// look-ups.
//
// Compiled for AVX2 (see CMakeLists.txt); everything but the entry points
// has internal linkage.
#include <immintrin.h>

#include <cstdint>
#include <iterator>

#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey_level.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey_wide_pairs.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

namespace voks {
namespace {

struct Avx2Pairs : WidePairMoves, ByteDiscrepancy<Avx2Pairs> {
  // A scalar's two nibble tables, each in both halves.
  struct Scalar {
    Pair low, high;
  };

  static Pair loadPair(const std::uint8_t* product, const std::uint8_t* poly) { return loadHalves(product, poly); }
  static void storePair(std::uint8_t* product, std::uint8_t* poly, Pair p) { storeHalves(product, poly, p); }

  static Scalar scalarOf(std::uint8_t c) {
    const std::uint8_t* row = compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
    return {_mm256_broadcastsi128_si256(load(row)), _mm256_broadcastsi128_si256(load(row + 16))};
  }

  static Pair mulPair(Pair v, const Scalar& t) {
    const Pair nibbles = _mm256_set1_epi8(0x0F);
    return _mm256_xor_si256(_mm256_shuffle_epi8(t.low, _mm256_and_si256(v, nibbles)),
                            _mm256_shuffle_epi8(t.high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibbles)));
  }

  static std::uint8_t discrepancyAt(Pair p, Index index) {
    return static_cast<std::uint8_t>(_mm_cvtsi128_si32(productBytes(p, index)));
  }
};

}  // namespace

// Two rows as Pairs (the level's table takes one row from the SSSE3 level).
void avx2CompositeMulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t,
                             const std::uint8_t* factors, std::int32_t count) {
  using MulFactors = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t);
  static constexpr MulFactors kByGroups[] = {mulFactorPairs<Avx2Pairs, 1>, mulFactorPairs<Avx2Pairs, 2>,
                                             mulFactorPairs<Avx2Pairs, 3>, mulFactorPairs<Avx2Pairs, 4>,
                                             mulFactorPairs<Avx2Pairs, 5>};
  static_assert(std::size(kByGroups) == kCompositeFactorGroups);
  kByGroups[groups - 1](rows, factors, count);
}

void avx2CompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                            std::int32_t last) {
  berlekampMasseyIterations<Avx2Pairs>(rows, groups, rho, last);
}

}  // namespace voks
