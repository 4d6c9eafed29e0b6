// Euclid's algorithm with the Galois-field instructions, both rows held in
// registers in the product field (see composite_product_field.hpp) when a
// row fits in four of them, so 62 parity symbols at most; longer rows take
// the form in memory (composite_euclid_rows.hpp).
//
// A division finds the quotient's digits first, from coefficients loaded
// into every byte of a register from the rows' copies in memory and the
// lead's inverse from the affine-inverse instruction; digit x^k times the
// divisor's row is then one multiply per register, the row moving up by
// one byte from digit to digit. No table is looked up and no kernel called.
//
// Every function carries the avx2,gfni target attribute instead of the file
// being compiled for it (see composite_kernels_avx2.cpp).
#include <immintrin.h>

#include <cstdint>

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

// The quotient's digits d_q .. d_0, highest first, by long division on
// broadcast coefficients: d_k is the dividend's coefficient k + dv less the
// digits above it times the divisor's coefficients below its lead, over
// the lead. Every coefficient comes from the rows' copies in memory, stored
// before the division, so no digit waits for an update of the rows.
template <int W>
VOKS_TARGET_GFNI void quotientDigits(Wide* digits, const HeldRow<W>& dividend, const HeldRow<W>& divisor,
                                     std::int32_t dv, std::int32_t quotientDegree, Wide inverse) {
  for (std::int32_t k = quotientDegree; k >= 0; --k) {
    Wide sum = dividend.coefficient(k + dv);
    for (std::int32_t j = k + 1; j <= quotientDegree && j - k <= dv; ++j)
      sum = _mm256_xor_si256(sum, _mm256_gf2p8mul_epi8(digits[j], divisor.coefficient(dv - (j - k))));
    digits[k] = _mm256_gf2p8mul_epi8(sum, inverse);
  }
}

// dividend := dividend plus each digit d_k times x^k the divisor's row.
template <int W>
VOKS_TARGET_GFNI void subtractMultiples(HeldRow<W>& dividend, const HeldRow<W>& divisor, const Wide* digits,
                                        std::int32_t quotientDegree) {
  Row<W> shifted;
  for (int r = 0; r < W; ++r) shifted[r] = divisor.registers[r];
  for (std::int32_t k = 0;; ++k) {
    for (int r = 0; r < W; ++r)
      dividend.registers[r] = _mm256_xor_si256(dividend.registers[r], _mm256_gf2p8mul_epi8(shifted[r], digits[k]));
    if (k == quotientDegree) break;
    shiftUp<W>(shifted);
  }
}

// dividend := dividend mod divisor, with the factor: the digits first, then
// the multiples of the divisor's row. A quotient of degree one, the usual
// case (each remainder's degree one below the last), is worked out in
// registers: d_1 = a_(dv+1) / b_dv and d_0 = (a_dv + d_1 b_(dv-1)) / b_dv,
// dv >= 1 the divisor's degree.
template <int W>
VOKS_TARGET_GFNI Degrees divide(HeldRow<W>& dividend, Degrees of, const HeldRow<W>& divisor, Degrees by,
                                std::int32_t slots) {
  const Wide identity = _mm256_set1_epi64x(static_cast<long long>(kAffineIdentityMatrix));
  const std::int32_t dv = by.remainder, quotientDegree = of.remainder - dv;
  const Wide inverse = _mm256_gf2p8affineinv_epi64_epi8(divisor.coefficient(dv), identity, 0);
  if (quotientDegree == 1) {
    const Wide high = _mm256_gf2p8mul_epi8(dividend.coefficient(dv + 1), inverse);
    const Wide below = _mm256_gf2p8mul_epi8(divisor.coefficient(dv - 1), inverse);
    const Wide digits[2] = {
        _mm256_xor_si256(_mm256_gf2p8mul_epi8(dividend.coefficient(dv), inverse), _mm256_gf2p8mul_epi8(high, below)),
        high};
    subtractMultiples<W>(dividend, divisor, digits, 1);
  } else {
    Wide digits[16 * W] = {};  // the quotient has fewer coefficients than the slots
    quotientDigits<W>(digits, dividend, divisor, dv, quotientDegree, inverse);
    subtractMultiples<W>(dividend, divisor, digits, quotientDegree);
  }
  dividend.store();
  return {polyTopDegree(dividend.bytes, dv - 1), polyTopDegree(dividend.bytes + slots, quotientDegree + by.factor)};
}

// The rows keep their places, taking the dividend's part in turn, so that
// their registers stay registers.
template <int W>
VOKS_TARGET_GFNI void euclidInRegisters(std::uint8_t* rows, std::int32_t slots, std::int32_t* degrees,
                                        std::int32_t stop) {
  HeldRow<W> first, second;
  loadRow<W>(first.registers, rows);
  loadRow<W>(second.registers, rows + kCompositeEuclidRowBytes);
  first.store();
  second.store();
  Degrees ofFirst{degrees[0], degrees[1]}, ofSecond{degrees[2], degrees[3]};
  const HeldRow<W>* last = &second;
  Degrees lastDegrees = ofSecond;
  while (ofSecond.remainder > stop) {
    ofFirst = divide<W>(first, ofFirst, second, ofSecond, slots);
    last = &first;
    lastDegrees = ofFirst;
    if (ofFirst.remainder <= stop) break;
    ofSecond = divide<W>(second, ofSecond, first, ofFirst, slots);
    last = &second;
    lastDegrees = ofSecond;
  }
  storeRow<W>(rows + kCompositeEuclidRowBytes, last->registers);
  degrees[2] = lastDegrees.remainder;
  degrees[3] = lastDegrees.factor;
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
