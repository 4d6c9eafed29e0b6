// Each quotient digit goes into the Bezout factors as soon as it is known:
// sigma_new = q sigma_cur + sigma_prev is sigma_prev plus digit x^k
// sigma_cur for each digit of q, added in place into sigma_prev, which so
// becomes sigma_new. The quotient itself is never stored.
//
// A remainder and its Bezout factor share one row: the remainder's slots,
// A = al(p + 2) of them, then the factor's. The dividend's row holds
// sigma_prev and the divisor's sigma_cur, so one product of a digit by the
// divisor's whole row updates both (see compositeEuclid). A division's
// remainder and sigma_new are then the next divisor's row, and the
// divisor's row the next dividend's.
//
// Every slot is zero above its polynomial's degree, and so are 16 bytes
// past the factor's slots, so the kernels' whole groups past a degree read
// zeros there and add only zero products.
#include "rs/gf256/decode/rs_accelerated_euclid.hpp"

#include <array>
#include <cstring>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {
namespace {

void copyInto(PolyGF_8u& dst, const std::uint8_t* src, std::int32_t degree) {
  std::memcpy(dst.coeffs, src, static_cast<std::size_t>(degree) + 1);
  dst.degree = degree;
}

}  // namespace

void rsAcceleratedEuclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, std::int32_t stop,
                         const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rs.n - rs.k;
  const std::int32_t slots = rsAlign16(parity + 2);
  alignas(32) std::array<std::uint8_t, 2 * kCompositeEuclidRowBytes> rows;
  std::uint8_t* dividend = rows.data();  // x^(p+1), sigma_prev = 0
  std::uint8_t* divisor = dividend + kCompositeEuclidRowBytes;  // t, sigma_cur = 1
  const auto used = 2 * static_cast<std::size_t>(slots) + 16;
  for (std::uint8_t* row : {dividend, divisor}) std::memset(row, 0, used);
  dividend[parity + 1] = 1;
  std::memcpy(divisor, t.coeffs, static_cast<std::size_t>(t.degree) + 1);
  divisor[slots] = 1;
  std::array<std::int32_t, 4> degrees{parity + 1, 0, t.degree, 0};
  compositeKernels().compositeEuclid(rows.data(), slots, degrees.data(), stop);
  copyInto(omega, divisor, degrees[2]);
  copyInto(lambda, divisor + slots, degrees[3]);
}

}  // namespace voks
