// The Berlekamp-Massey iterations and the erasure factors that start them,
// with the Galois-field instructions, held in the product field from
// loading to storing (see composite_product_field.hpp). Zero and one are
// the same bytes in both fields, so the Pairs' byte moves serve unchanged,
// and a product by a scalar is one multiply by the scalar in every byte.
//
// The iterations hold each Pair as two 128-bit registers, the product's
// group and the polynomial's: the discrepancy, read into every byte by one
// shuffle of the product's group, multiplies both halves as it is, and the
// affine-inverse instruction inverts it. Each iteration's dependency chain
// is that shuffle, the multiply and an exclusive or, with no table load, no
// copy between the halves of a wider register and no trip through a
// general register. The erasure factors, a few products a factor with no
// such chain, take the 256-bit Pairs of the AVX2 level (see
// composite_berlekamp_massey_wide_pairs.hpp).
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

// The 256-bit Pairs of the erasure factors.
struct GfniPairs : WidePairMoves {
  // A scalar in the product field, in every byte.
  using Scalar = __m256i;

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

  static Pair mulPair(Pair v, Scalar t) { return _mm256_gf2p8mul_epi8(v, t); }
};

// The Pairs of the iterations.
struct SplitPairs {
  using Half = __m128i;
  struct Pair {
    Half product, poly;
  };
  using Index = __m128i;
  // A scalar in the product field, in every byte.
  using Scalar = __m128i;
  // The discrepancy in the product field, in every byte.
  struct Discrepancy {
    Half bytes;
  };

  static Half affine(Half v, std::uint64_t matrix) {
    return _mm_gf2p8affine_epi64_epi8(v, _mm_set1_epi64x(static_cast<long long>(matrix)), 0);
  }
  static Half load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Half*>(p)); }
  static void store(std::uint8_t* p, Half v) { _mm_storeu_si128(reinterpret_cast<Half*>(p), v); }

  static Pair loadPair(const std::uint8_t* product, const std::uint8_t* poly) {
    return {affine(load(product), compositeToProductMatrix), affine(load(poly), compositeToProductMatrix)};
  }
  static void storePair(std::uint8_t* product, std::uint8_t* poly, Pair p) {
    store(product, affine(p.product, productToCompositeMatrix));
    store(poly, affine(p.poly, productToCompositeMatrix));
  }

  static Scalar scalarOf(std::uint8_t c) {
    return affine(_mm_set1_epi8(static_cast<char>(c)), compositeToProductMatrix);
  }
  static Scalar scalarOf(Discrepancy delta) { return delta.bytes; }
  static Scalar inverseOf(Discrepancy delta) {
    return _mm_gf2p8affineinv_epi64_epi8(delta.bytes, _mm_set1_epi64x(static_cast<long long>(kAffineIdentityMatrix)),
                                         0);
  }
  static bool isZero(Discrepancy delta) { return _mm_cvtsi128_si32(delta.bytes) == 0; }

  static Pair mulPair(Pair v, Scalar t) { return {_mm_gf2p8mul_epi8(v.product, t), _mm_gf2p8mul_epi8(v.poly, t)}; }
  static Pair addPair(Pair a, Pair b) { return {_mm_xor_si128(a.product, b.product), _mm_xor_si128(a.poly, b.poly)}; }

  static Pair shiftFirst(Pair p) { return {_mm_slli_si128(p.product, 1), _mm_slli_si128(p.poly, 1)}; }
  static Pair shiftIn(Pair p, Pair below) {
    return {_mm_alignr_epi8(p.product, below.product, 15), _mm_alignr_epi8(p.poly, below.poly, 15)};
  }
  static Pair withConstantOne(Pair p) {
    const Half one = _mm_cvtsi32_si128(1);
    return {_mm_or_si128(p.product, one), _mm_or_si128(p.poly, one)};
  }

  static Index indexOf(std::int32_t i) { return _mm_set1_epi8(static_cast<char>(i)); }
  static Index nextIndex(Index index) { return _mm_add_epi8(index, _mm_set1_epi8(1)); }
  static Discrepancy discrepancyAt(Pair p, Index index) { return {_mm_shuffle_epi8(p.product, index)}; }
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
  berlekampMasseyIterations<SplitPairs>(rows, groups, rho, last);
}

}  // namespace voks
