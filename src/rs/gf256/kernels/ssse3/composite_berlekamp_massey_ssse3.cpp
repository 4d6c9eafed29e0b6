// The Berlekamp-Massey iterations with 128-bit registers: a Pair is two of
// them.
//
// Every function carries the ssse3 target attribute instead of the file
// being compiled for SSSE3 (see composite_kernels_ssse3.cpp).
#include <tmmintrin.h>

#include <cstdint>

#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

#define VOKS_ITERATION_TARGET [[gnu::target("ssse3")]]

namespace voks {
namespace {

using Vec = __m128i;
using Index = __m128i;

struct Pair {
  Vec product, poly;
};

struct Tables {
  Vec low, high;
};

VOKS_ITERATION_TARGET Vec load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Vec*>(p)); }
VOKS_ITERATION_TARGET void store(std::uint8_t* p, Vec v) { _mm_storeu_si128(reinterpret_cast<Vec*>(p), v); }

VOKS_ITERATION_TARGET Pair loadPair(const std::uint8_t* product, const std::uint8_t* poly) {
  return {load(product), load(poly)};
}
VOKS_ITERATION_TARGET void storePair(std::uint8_t* product, std::uint8_t* poly, const Pair& p) {
  store(product, p.product);
  store(poly, p.poly);
}

VOKS_ITERATION_TARGET Tables tablesOf(std::uint8_t c) {
  const std::uint8_t* row = compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
  return {_mm_load_si128(reinterpret_cast<const Vec*>(row)), _mm_load_si128(reinterpret_cast<const Vec*>(row + 16))};
}

VOKS_ITERATION_TARGET Vec mul(Vec v, const Tables& t) {
  const Vec nibbles = _mm_set1_epi8(0x0F);
  return _mm_xor_si128(_mm_shuffle_epi8(t.low, _mm_and_si128(v, nibbles)),
                       _mm_shuffle_epi8(t.high, _mm_and_si128(_mm_srli_epi16(v, 4), nibbles)));
}

VOKS_ITERATION_TARGET Pair mulPair(const Pair& p, const Tables& t) { return {mul(p.product, t), mul(p.poly, t)}; }
VOKS_ITERATION_TARGET Pair addPair(const Pair& a, const Pair& b) {
  return {_mm_xor_si128(a.product, b.product), _mm_xor_si128(a.poly, b.poly)};
}

VOKS_ITERATION_TARGET Pair shiftFirst(const Pair& p) {
  return {_mm_slli_si128(p.product, 1), _mm_slli_si128(p.poly, 1)};
}
VOKS_ITERATION_TARGET Pair shiftIn(const Pair& p, const Pair& below) {
  return {_mm_alignr_epi8(p.product, below.product, 15), _mm_alignr_epi8(p.poly, below.poly, 15)};
}
VOKS_ITERATION_TARGET Pair withConstantOne(const Pair& p) {
  const Vec one = _mm_cvtsi32_si128(1);
  return {_mm_or_si128(p.product, one), _mm_or_si128(p.poly, one)};
}

VOKS_ITERATION_TARGET Index indexOf(std::int32_t i) { return _mm_set1_epi8(static_cast<char>(i)); }
VOKS_ITERATION_TARGET Index nextIndex(Index index) { return _mm_add_epi8(index, _mm_set1_epi8(1)); }
// Byte i of the product's group, i the value in every lane of index.
VOKS_ITERATION_TARGET std::uint8_t productByte(const Pair& p, Index index) {
  return static_cast<std::uint8_t>(_mm_cvtsi128_si32(_mm_shuffle_epi8(p.product, index)));
}

}  // namespace
}  // namespace voks

#include "rs/gf256/kernels/composite_berlekamp_massey_level.hpp"

namespace voks {

VOKS_ITERATION_TARGET void ssse3CompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups,
                                                                   std::int32_t rho, std::int32_t last) {
  iterations(rows, groups, rho, last);
}

}  // namespace voks
