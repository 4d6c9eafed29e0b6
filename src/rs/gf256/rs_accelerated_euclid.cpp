// Each quotient digit goes into the Bezout factors as soon as it is known:
// sigma_new = q sigma_cur + sigma_prev is sigma_prev plus digit x^k
// sigma_cur for each digit of q, added in place into sigma_prev, which so
// becomes sigma_new. The quotient itself is never stored.
//
// A remainder and its Bezout factor share one row: the remainder's slots,
// A = al(p + 2) of them, then the factor's. The dividend's row holds
// sigma_prev and the divisor's sigma_cur, so digit x^k times the divisor's
// whole row, one kernel call, updates both: the divisor's slots from its
// degree up to A are zero, and k + deg divisor = deg dividend < A, so the
// shifted remainder part adds only zeros to sigma_prev's first k slots. A
// division's remainder and sigma_new are then the next divisor's row, and
// the divisor's row the next dividend's: the rows swap, nothing is copied.
//
// Every slot is zero above its polynomial's degree up to the part in use,
// al(p + 2) + 16 bytes for each, so the kernels' whole groups past a degree
// read zeros there and add only zero products.
#include "rs/gf256/rs_accelerated_euclid.hpp"

#include <array>
#include <cstring>
#include <utility>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/composite_inverse.hpp"
#include "rs/gf256/composite_kernels.hpp"
#include "rs/gf256/composite_scalar_tables.hpp"

namespace voks {
namespace {

struct Row {
  alignas(16) std::array<std::uint8_t, 2 * 256 + 64> bytes;
  std::int32_t remainderDegree = 0;
  std::int32_t factorDegree = 0;
};

// dividend := dividend mod divisor in place, and the dividend's factor
// sigma_prev := q sigma_cur + sigma_prev with q the quotient; deg divisor >=
// 1 and below deg dividend, so that q's top digit is not zero and the new
// factor's degree is the sum of q's and sigma_cur's. Each digit cancels the
// dividend's current top.
void divide(Row& dividend, const Row& divisor, std::int32_t factorStart, const CompositeKernels& kernels) {
  const std::int32_t dv = divisor.remainderDegree;
  const std::int32_t quotientDegree = dividend.remainderDegree - dv;
  const std::int32_t rowCount = factorStart + divisor.factorDegree + 1;
  // Each digit is c / lead, one product by the inverse's scalar tables.
  const std::uint8_t* byInverse = compositeScalarTableRows.data() +
                                  kCompositeScalarTableRow * compositeInverse[divisor.bytes[static_cast<std::size_t>(dv)]];
  for (std::int32_t k = quotientDegree; k >= 0; --k) {
    const std::uint8_t c = dividend.bytes[static_cast<std::size_t>(k + dv)];
    if (c == 0) continue;
    const auto digit = static_cast<std::uint8_t>(byInverse[c & 0x0F] ^ byInverse[16 + (c >> 4)]);
    kernels.compositeScaleAdd(dividend.bytes.data() + k, divisor.bytes.data(), rowCount, digit);
  }
  dividend.remainderDegree = polyTopDegree(dividend.bytes.data(), dv - 1);
  dividend.factorDegree = polyTopDegree(dividend.bytes.data() + factorStart, quotientDegree + divisor.factorDegree);
}

void copyInto(PolyGF_8u& dst, const std::uint8_t* src, std::int32_t degree) {
  std::memcpy(dst.coeffs, src, static_cast<std::size_t>(degree) + 1);
  dst.degree = degree;
}

}  // namespace

void rsAcceleratedEuclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, PolyGF_8u&, std::int32_t stop,
                         const RSDecodeContext_8u& rs) {
  const CompositeKernels& kernels = compositeKernels();
  const std::int32_t parity = rs.n - rs.k;
  const std::int32_t factorStart = rsAlign16(parity + 2);
  Row rows[2];
  const auto used = static_cast<std::size_t>(2 * factorStart + 16);
  for (Row& row : rows) std::memset(row.bytes.data(), 0, used);
  Row* dividend = &rows[0];  // x^(p+1), sigma_prev = 0
  Row* divisor = &rows[1];   // t, sigma_cur = 1
  dividend->bytes[static_cast<std::size_t>(parity + 1)] = 1;
  dividend->remainderDegree = parity + 1;
  std::memcpy(divisor->bytes.data(), t.coeffs, static_cast<std::size_t>(t.degree) + 1);
  divisor->remainderDegree = t.degree;
  divisor->bytes[static_cast<std::size_t>(factorStart)] = 1;
  while (divisor->remainderDegree > stop) {
    divide(*dividend, *divisor, factorStart, kernels);
    std::swap(dividend, divisor);
  }
  copyInto(omega, divisor->bytes.data(), divisor->remainderDegree);
  copyInto(lambda, divisor->bytes.data() + factorStart, divisor->factorDegree);
}

}  // namespace voks
