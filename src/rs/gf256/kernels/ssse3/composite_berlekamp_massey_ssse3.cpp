// The Berlekamp-Massey iterations with 128-bit registers: a Pair is two of
// them.
//
// Compiled for SSSE3 (see CMakeLists.txt); everything but the entry point
// has internal linkage.
#include <tmmintrin.h>

#include <cstdint>

#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey_level.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

namespace voks {
namespace {

// Supplies the 128-bit operations with which berlekampMasseyIterations is instantiated. A Pair
// takes a group of the product and one of the polynomial through the same scaling, addition and
// shift, so the two stay in step. shiftFirst and shiftIn carry bytes across groups, and an Index
// picks the product byte that is the discrepancy.
struct Ssse3Pairs : ByteDiscrepancy<Ssse3Pairs> {
  using Vec = __m128i;
  using Index = __m128i;

  struct Pair {
    Vec product, poly;
  };

  // A scalar's two nibble tables.
  struct Scalar {
    Vec low, high;
  };

  static Vec load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Vec*>(p)); }
  static void store(std::uint8_t* p, Vec v) { _mm_storeu_si128(reinterpret_cast<Vec*>(p), v); }

  static Pair loadPair(const std::uint8_t* product, const std::uint8_t* poly) { return {load(product), load(poly)}; }
  static void storePair(std::uint8_t* product, std::uint8_t* poly, const Pair& p) {
    store(product, p.product);
    store(poly, p.poly);
  }

  static Scalar scalarOf(std::uint8_t c) {
    const std::uint8_t* row = compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
    return {_mm_load_si128(reinterpret_cast<const Vec*>(row)), _mm_load_si128(reinterpret_cast<const Vec*>(row + 16))};
  }

  // Multiplication by a scalar distributes over exclusive or, so each byte splits into nibbles:
  // 0xA7 gives low[7] ^ high[10]. The mask after the 16-bit shift drops bits that came from the
  // neighbouring byte.
  static Vec mul(Vec v, const Scalar& t) {
    const Vec nibbles = _mm_set1_epi8(0x0F);
    return _mm_xor_si128(_mm_shuffle_epi8(t.low, _mm_and_si128(v, nibbles)),
                         _mm_shuffle_epi8(t.high, _mm_and_si128(_mm_srli_epi16(v, 4), nibbles)));
  }

  static Pair mulPair(const Pair& p, const Scalar& t) { return {mul(p.product, t), mul(p.poly, t)}; }
  static Pair addPair(const Pair& a, const Pair& b) {
    return {_mm_xor_si128(a.product, b.product), _mm_xor_si128(a.poly, b.poly)};
  }

  static Pair shiftFirst(const Pair& p) { return {_mm_slli_si128(p.product, 1), _mm_slli_si128(p.poly, 1)}; }
  // Byte 0 takes byte 15 of below, and bytes 1 to 15 take bytes 0 to 14 of p, so below must still
  // hold its value from before the shift.
  static Pair shiftIn(const Pair& p, const Pair& below) {
    return {_mm_alignr_epi8(p.product, below.product, 15), _mm_alignr_epi8(p.poly, below.poly, 15)};
  }
  // Byte 0 becomes exactly 1 only if it was 0 or 1, as it is after shiftFirst.
  static Pair withConstantOne(const Pair& p) {
    const Vec one = _mm_cvtsi32_si128(1);
    return {_mm_or_si128(p.product, one), _mm_or_si128(p.poly, one)};
  }

  static Index indexOf(std::int32_t i) { return _mm_set1_epi8(static_cast<char>(i)); }
  static Index nextIndex(Index index) { return _mm_add_epi8(index, _mm_set1_epi8(1)); }
  // Byte i of the product's group, i the value in every lane of index.
  static std::uint8_t discrepancyAt(const Pair& p, Index index) {
    // The shuffle uses the low four bits of an index byte below 128, so index 18 picks byte 2.
    return static_cast<std::uint8_t>(_mm_cvtsi128_si32(_mm_shuffle_epi8(p.product, index)));
  }
};

}  // namespace

void ssse3CompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                             std::int32_t last) {
  berlekampMasseyIterations<Ssse3Pairs>(rows, groups, rho, last);
}

}  // namespace voks
