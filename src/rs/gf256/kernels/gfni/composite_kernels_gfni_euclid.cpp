// Euclid's algorithm with the Galois-field instructions, both rows held in
// registers in the product field (see composite_product_field.hpp) when a
// row fits in four of them, so 62 parity symbols at most; longer rows take
// the form in memory (composite_euclid_rows.hpp).
//
// A division makes the divisor's row monic first, by the lead's inverse
// from the affine-inverse instruction, so that each digit is the
// dividend's coefficient itself. Digit x^k times the monic row is one
// multiply per register by that coefficient, loaded into every byte from
// the row's copy in memory; no table is looked up and no kernel called. The
// row starts at x^q times the monic one, q the quotient's degree, and moves
// down by one byte after each digit.
//
// Every function carries the avx2,gfni target attribute instead of the file
// being compiled for it (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <cstdint>
#include <utility>

#include "poly/poly_object.hpp"
#include "rs/gf256/kernels/composite_euclid_rows.hpp"
#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"
#include "rs/gf256/field/composite_product_field.hpp"

#include "rs/gf256/kernels/composite_level_targets.hpp"

namespace voks {
namespace {

using Wide = __m256i;

VOKS_TARGET_GFNI Wide affine(Wide v, std::uint64_t matrix) {
  return _mm256_gf2p8affine_epi64_epi8(v, _mm256_set1_epi64x(static_cast<long long>(matrix)), 0);
}

template <int W>
using Row = Wide[W];

template <int W>
VOKS_TARGET_GFNI void loadRow(Row<W>& row, const std::uint8_t* bytes) {
  for (int r = 0; r < W; ++r)
    row[r] = affine(_mm256_loadu_si256(reinterpret_cast<const Wide*>(bytes + 32 * r)), compositeToProductMatrix);
}

template <int W>
VOKS_TARGET_GFNI void storeRow(std::uint8_t* bytes, const Row<W>& row) {
  for (int r = 0; r < W; ++r)
    _mm256_storeu_si256(reinterpret_cast<Wide*>(bytes + 32 * r), affine(row[r], productToCompositeMatrix));
}

// row := x row; its top byte is zero.
template <int W>
VOKS_TARGET_GFNI void shiftUp(Row<W>& row) {
  for (int r = W - 1; r >= 0; --r) {
    const Wide below = r > 0 ? row[r - 1] : _mm256_setzero_si256();
    row[r] = _mm256_alignr_epi8(row[r], _mm256_permute2x128_si256(row[r], below, 0x03), 15);
  }
}

// row := row / x; its bottom byte is zero.
template <int W>
VOKS_TARGET_GFNI void shiftDown(Row<W>& row) {
  for (int r = 0; r < W; ++r) {
    const Wide above = r + 1 < W ? row[r + 1] : _mm256_setzero_si256();
    row[r] = _mm256_alignr_epi8(_mm256_permute2x128_si256(row[r], above, 0x21), row[r], 1);
  }
}

// A row in registers with a copy in memory, stored after every change, from
// which a coefficient is read into every byte of a register by one load
// and the degrees are read by scanning down from their bounds.
template <int W>
struct HeldRow {
  Row<W> registers;
  alignas(32) std::uint8_t bytes[32 * W];

  VOKS_TARGET_GFNI void store() {
    for (int r = 0; r < W; ++r) _mm256_store_si256(reinterpret_cast<Wide*>(bytes + 32 * r), registers[r]);
  }
  VOKS_TARGET_GFNI Wide coefficient(std::int32_t i) const { return _mm256_set1_epi8(static_cast<char>(bytes[i])); }
};

struct Degrees {
  std::int32_t remainder, factor;
};

// dividend := dividend mod divisor, with the factor, as the form in memory.
template <int W>
VOKS_TARGET_GFNI Degrees divide(HeldRow<W>& dividend, Degrees of, const HeldRow<W>& divisor, Degrees by,
                                std::int32_t slots) {
  const Wide identity = _mm256_set1_epi64x(static_cast<long long>(kAffineIdentityMatrix));
  const Wide inverse = _mm256_gf2p8affineinv_epi64_epi8(divisor.coefficient(by.remainder), identity, 0);
  const std::int32_t quotientDegree = of.remainder - by.remainder;
  Row<W> shifted;
  for (int r = 0; r < W; ++r) shifted[r] = _mm256_gf2p8mul_epi8(divisor.registers[r], inverse);
  for (std::int32_t k = 0; k < quotientDegree; ++k) shiftUp<W>(shifted);
  for (std::int32_t k = quotientDegree;; --k) {
    const Wide digit = dividend.coefficient(k + by.remainder);
    for (int r = 0; r < W; ++r)
      dividend.registers[r] = _mm256_xor_si256(dividend.registers[r], _mm256_gf2p8mul_epi8(shifted[r], digit));
    dividend.store();
    if (k == 0) break;
    shiftDown<W>(shifted);
  }
  return {polyTopDegree(dividend.bytes, by.remainder - 1),
          polyTopDegree(dividend.bytes + slots, quotientDegree + by.factor)};
}

template <int W>
VOKS_TARGET_GFNI void euclidInRegisters(std::uint8_t* rows, std::int32_t slots, std::int32_t* degrees,
                                        std::int32_t stop) {
  HeldRow<W> held[2];
  HeldRow<W>* dividend = &held[0];
  HeldRow<W>* divisor = &held[1];
  loadRow<W>(dividend->registers, rows);
  loadRow<W>(divisor->registers, rows + kCompositeEuclidRowBytes);
  dividend->store();
  divisor->store();
  Degrees of{degrees[0], degrees[1]}, by{degrees[2], degrees[3]};
  while (by.remainder > stop) {
    of = divide<W>(*dividend, of, *divisor, by, slots);
    std::swap(dividend, divisor);
    std::swap(of, by);
  }
  storeRow<W>(rows + kCompositeEuclidRowBytes, divisor->registers);
  degrees[2] = by.remainder;
  degrees[3] = by.factor;
}

}  // namespace

VOKS_TARGET_GFNI void gfniCompositeEuclid(std::uint8_t* rows, std::int32_t slots, std::int32_t* degrees,
                                          std::int32_t stop) {
  switch (slots / 16) {
    case 1:
      return euclidInRegisters<1>(rows, slots, degrees, stop);
    case 2:
      return euclidInRegisters<2>(rows, slots, degrees, stop);
    case 3:
      return euclidInRegisters<3>(rows, slots, degrees, stop);
    case 4:
      return euclidInRegisters<4>(rows, slots, degrees, stop);
    default:
      return euclidByScaleAdds<gfniCompositeScaleAdd>(rows, slots, degrees, stop);
  }
}

}  // namespace voks
