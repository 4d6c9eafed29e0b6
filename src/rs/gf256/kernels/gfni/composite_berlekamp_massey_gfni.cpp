// The Berlekamp-Massey iterations and the erasure factors that start them,
// with the Galois-field instructions: the 256-bit Pairs of the AVX2 level
// (see composite_berlekamp_massey_wide_pairs.hpp), held in the product
// field from loading to storing (see composite_product_field.hpp). Zero
// and one are the same bytes in both fields, so the Pairs' byte moves serve
// unchanged. In the product field a product by a scalar is one multiply by
// the scalar in every byte, and the discrepancy stays in a register, in
// every byte of both halves, inverted by the affine-inverse instruction.
// Each discrepancy is found during the iteration before, from the rows
// before its update (see iterateInGroup), so the iterations' dependency
// chain is one multiply and one exclusive or each, with no table load and
// no trip through a general register; reading a coefficient into every
// byte (a shuffle and a copy to the high half) lies beside that chain.
//
// Compiled for AVX2 and GFNI (see CMakeLists.txt); everything but the entry
// points has internal linkage.
#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey_level.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey_wide_pairs.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"
#include "rs/gf256/field/composite_product_field.hpp"

namespace voks {
namespace {

struct GfniPairs : WidePairMoves {
  // A scalar in the product field, in every byte.
  using Scalar = __m256i;

  // The discrepancy in the product field, in every byte of both halves.
  struct Discrepancy {
    Scalar bytes;
  };

  static Pair affine(Pair v, std::uint64_t matrix) {
    return _mm256_gf2p8affine_epi64_epi8(v, _mm256_set1_epi64x(static_cast<long long>(matrix)), 0);
  }

  static Pair loadPair(const std::uint8_t* product, const std::uint8_t* poly) {
    return affine(loadHalves(product, poly), compositeToProductMatrix);
  }
  static void storePair(std::uint8_t* product, std::uint8_t* poly, Pair p) {
    storeHalves(product, poly, affine(p, productToCompositeMatrix));
  }

  // The composite byte c as a product-field scalar.
  static Scalar scalarOf(std::uint8_t c) {
    return affine(_mm256_set1_epi8(static_cast<char>(c)), compositeToProductMatrix);
  }
  static Scalar scalarOf(Discrepancy delta) { return delta.bytes; }
  static Scalar inverseOf(Discrepancy delta) {
    const Scalar identity = _mm256_set1_epi64x(static_cast<long long>(kAffineIdentityMatrix));
    return _mm256_gf2p8affineinv_epi64_epi8(delta.bytes, identity, 0);
  }
  static bool isZero(Discrepancy delta) { return _mm256_cvtsi256_si32(delta.bytes) == 0; }
  static constexpr bool kLooksAhead = true;
  static Discrepancy sumWithProduct(Discrepancy a, Discrepancy b, Discrepancy c) {
    return {_mm256_xor_si256(a.bytes, _mm256_gf2p8mul_epi8(b.bytes, c.bytes))};
  }
  static Discrepancy productOf(Discrepancy a, Scalar t) { return {_mm256_gf2p8mul_epi8(a.bytes, t)}; }

  static Pair mulPair(Pair v, Scalar t) { return _mm256_gf2p8mul_epi8(v, t); }

  static Discrepancy discrepancyAt(Pair p, Index index) {
    return {_mm256_broadcastsi128_si256(productBytes(p, index))};
  }
};

using Pair = GfniPairs::Pair;
using Scalar = GfniPairs::Scalar;

// The products by up to four erasure factors as one product by their
// polynomial (1 + f_1 x) ... (1 + f_R x) = 1 + e_1 x + ... + e_R x^R: the
// rows' dependency chain then takes one shift, one multiply and a few
// exclusive ors per R factors instead of per factor. Dropping what moves
// past the rows' last group works modulo a power of x, so it commutes with
// grouping the factors.
constexpr int kFactorsAtATime = 4;

// e[d] := e_(d + 1) of the factors' polynomial.
template <int R>
void symmetricSums(Scalar (&e)[R], const std::uint8_t* factors) {
  for (Scalar& coefficient : e) coefficient = _mm256_setzero_si256();
  for (int i = 0; i < R; ++i) {
    const Scalar f = GfniPairs::scalarOf(factors[i]);
    for (int d = i; d > 0; --d) e[d] = GfniPairs::addPair(e[d], GfniPairs::mulPair(e[d - 1], f));
    e[0] = GfniPairs::addPair(e[0], f);
  }
}

template <int D>
Pair shiftedIn(Pair p, Pair below) {
  return _mm256_alignr_epi8(p, below, 16 - D);
}
template <int D>
Pair shiftedFirst(Pair p) {
  return _mm256_slli_si256(p, D);
}

// The sum as pairs of pairs, which keeps its dependency chain short.
Pair sumOf(Pair a) { return a; }
template <typename... Rest>
Pair sumOf(Pair a, Pair b, Rest... rest) {
  if constexpr (sizeof...(rest) == 0)
    return GfniPairs::addPair(a, b);
  else
    return GfniPairs::addPair(GfniPairs::addPair(a, b), sumOf(rest...));
}

// v := v (1 + e_1 x + ... + e_R x^R), the groups from the top down so that
// each reads the old group below it.
template <int Groups, int... D>
void mulByPolynomial(Pair (&v)[Groups], const Scalar (&e)[sizeof...(D)], std::integer_sequence<int, D...>) {
  for (int k = Groups - 1; k > 0; --k)
    v[k] = sumOf(v[k], GfniPairs::mulPair(shiftedIn<D + 1>(v[k], v[k - 1]), e[D])...);
  v[0] = sumOf(v[0], GfniPairs::mulPair(shiftedFirst<D + 1>(v[0]), e[D])...);
}

template <int Groups, int R>
void mulByFactors(Pair (&v)[Groups], const std::uint8_t* factors) {
  Scalar e[R];
  symmetricSums(e, factors);
  mulByPolynomial(v, e, std::make_integer_sequence<int, R>{});
}

// The erasure factors on two rows of Groups groups (see mulFactorPairs).
template <int Groups>
void mulFactorsFourAtATime(std::uint8_t* rows, const std::uint8_t* factors, std::int32_t count) {
  Pair v[Groups];
  for (int k = 0; k < Groups; ++k) v[k] = GfniPairs::loadPair(rows + 16 * (Groups + k), rows + 16 * k);
  std::int32_t f = 0;
  for (; count - f >= kFactorsAtATime; f += kFactorsAtATime) mulByFactors<Groups, kFactorsAtATime>(v, factors + f);
  switch (count - f) {
    case 3: mulByFactors<Groups, 3>(v, factors + f); break;
    case 2: mulByFactors<Groups, 2>(v, factors + f); break;
    case 1: mulByFactors<Groups, 1>(v, factors + f); break;
    default: break;
  }
  for (int k = 0; k < Groups; ++k) GfniPairs::storePair(rows + 16 * (Groups + k), rows + 16 * k, v[k]);
}

using MulFactors = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t);

template <int... G>
constexpr std::array<MulFactors, sizeof...(G)> mulFactorsByGroups(std::integer_sequence<int, G...>) {
  return {&mulFactorsFourAtATime<G + 1>...};
}

}  // namespace


// Two rows as Pairs; one row as the polynomial halves of Pairs whose
// product halves are a row of zeros beside it.
void gfniCompositeMulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t rowCount,
                             const std::uint8_t* factors, std::int32_t count) {
  static constexpr auto kByGroups = mulFactorsByGroups(std::make_integer_sequence<int, kCompositeFactorGroups>{});
  const MulFactors mulFactors = kByGroups[static_cast<std::size_t>(groups - 1)];
  if (rowCount == 2) return mulFactors(rows, factors, count);
  const auto rowBytes = 16 * static_cast<std::size_t>(groups);
  std::uint8_t twoRows[2 * 16 * kCompositeFactorGroups] = {};
  std::memcpy(twoRows, rows, rowBytes);
  mulFactors(twoRows, factors, count);
  std::memcpy(rows, twoRows, rowBytes);
}

void gfniCompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                            std::int32_t last) {
  berlekampMasseyIterations<GfniPairs>(rows, groups, rho, last);
}

}  // namespace voks
