// Every polynomial here lives in a local array of 256 coefficients with
// room for a whole group past them, zero above its degree up to the end of
// the part in use, al(p + 2) + 16 bytes: every degree stays at most p + 1,
// and the kernels' whole groups past a degree read zeros there and add only
// zero products. The Bezout factors' degrees grow, so the product that
// replaces the oldest one covers all of that one's coefficients.
#include "rs/gf256/rs_accelerated_euclid.hpp"

#include <array>
#include <cstring>
#include <utility>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/composite_kernels.hpp"

namespace voks {
namespace {

struct LocalPoly {
  alignas(16) std::array<std::uint8_t, 256 + 32> coeffs;
  std::int32_t degree = 0;

  void normalise() { degree = polyTopDegree(coeffs.data(), degree); }
};

// dst[i] ^= src[i] over whole groups up to the one holding index top,
// eight bytes at a time.
void addGroups(std::uint8_t* dst, const std::uint8_t* src, std::int32_t top) {
  for (std::int32_t i = 0; i < rsAlign16(top + 1); i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, dst + i, sizeof a);
    std::memcpy(&b, src + i, sizeof b);
    a ^= b;
    std::memcpy(dst + i, &a, sizeof a);
  }
}

// dividend := dividend mod divisor in place, the quotient's digits into
// quotient (deg dividend - deg divisor + 1 of them); deg divisor >= 1 and at
// most deg dividend. Each digit cancels the dividend's current top.
void divide(LocalPoly& dividend, const LocalPoly& divisor, std::uint8_t* quotient, const RSDecodeContext_8u& rs,
            const CompositeKernels& kernels) {
  const std::uint8_t* exp = rs.compositeExp;
  const std::uint8_t* log = rs.compositeLog;
  const std::int32_t dv = divisor.degree;
  const std::uint32_t logLead = log[divisor.coeffs[static_cast<std::size_t>(dv)]];
  for (std::int32_t k = dividend.degree - dv; k >= 0; --k) {
    const std::uint8_t c = dividend.coeffs[static_cast<std::size_t>(k + dv)];
    const std::uint32_t e = log[c] + 255u - logLead;
    const std::uint8_t digit = c == 0 ? 0 : exp[e >= 255u ? e - 255u : e];
    quotient[k] = digit;
    if (digit != 0) kernels.compositeScaleAdd(dividend.coeffs.data() + k, divisor.coeffs.data(), dv + 1, digit);
  }
  dividend.degree = dv - 1;
  dividend.normalise();
}

// next := quotient sigma + previous; quotient has qCount coefficients.
void bezoutUpdate(LocalPoly& next, const std::uint8_t* quotient, std::int32_t qCount, const LocalPoly& sigma,
                  const LocalPoly& previous, const CompositeKernels& kernels) {
  const std::int32_t degree = qCount - 1 + sigma.degree;
  kernels.compositePolyMul(next.coeffs.data(), sigma.coeffs.data(), sigma.degree + 1, quotient, qCount);
  addGroups(next.coeffs.data(), previous.coeffs.data(), previous.degree);
  next.degree = degree;
  next.normalise();
}

void copyInto(PolyGF_8u& dst, const LocalPoly& src) {
  std::memcpy(dst.coeffs, src.coeffs.data(), static_cast<std::size_t>(src.degree) + 1);
  dst.degree = src.degree;
}

}  // namespace

void rsAcceleratedEuclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, PolyGF_8u&, std::int32_t stop,
                         const RSDecodeContext_8u& rs) {
  const CompositeKernels& kernels = compositeKernels();
  const std::int32_t parity = rs.n - rs.k;
  LocalPoly slots[2];
  LocalPoly sigmas[3];
  const auto used = static_cast<std::size_t>(rsAlign16(parity + 2) + 16);
  for (LocalPoly& p : slots) std::memset(p.coeffs.data(), 0, used);
  for (LocalPoly& p : sigmas) std::memset(p.coeffs.data(), 0, used);
  LocalPoly* dividend = &slots[0];
  LocalPoly* divisor = &slots[1];
  dividend->coeffs[static_cast<std::size_t>(parity + 1)] = 1;
  dividend->degree = parity + 1;
  std::memcpy(divisor->coeffs.data(), t.coeffs, static_cast<std::size_t>(t.degree) + 1);
  divisor->degree = t.degree;
  LocalPoly* previous = &sigmas[0];  // 0
  LocalPoly* current = &sigmas[1];   // 1
  LocalPoly* next = &sigmas[2];
  current->coeffs[0] = 1;
  while (divisor->degree > stop) {
    const std::int32_t qCount = dividend->degree - divisor->degree + 1;
    divide(*dividend, *divisor, lambda.coeffs, rs, kernels);
    bezoutUpdate(*next, lambda.coeffs, qCount, *current, *previous, kernels);
    std::swap(dividend, divisor);  // the remainder is the next divisor
    LocalPoly* spare = previous;
    previous = current;
    current = next;
    next = spare;
  }
  copyInto(omega, *divisor);
  copyInto(lambda, *current);
}

}  // namespace voks
