// Field construction: validate the generator polynomial, have it tested,
// choose alpha and fill the exponent and logarithm tables by bit-serial
// multiplication (the only place where products come from the polynomial
// itself rather than from the tables).
#include <bit>

#include "frame/context_id.hpp"
#include "gf/gf_context.hpp"
#include "gf/order_factors.hpp"
#include "poly/poly_object.hpp"

namespace voks {
namespace {

std::uint32_t gfPolyToMask(const std::uint8_t* coeffs, std::int32_t m) {
  std::uint32_t mask = 0;
  for (std::int32_t i = m; i >= 0; --i) mask = 2 * mask + coeffs[i];
  return mask;
}

// Product of two m-bit elements modulo the generator, shift-and-add from the
// top bit of b down.
std::uint32_t gfMulBitSerial(std::uint32_t a, std::uint32_t b, std::uint32_t mask, std::int32_t m) {
  if (a == 0 || b == 0) return 0;
  const std::uint32_t top = 1u << (m - 1);
  const std::uint32_t low = mask & ((1u << m) - 1);
  std::uint32_t acc = (b & top) ? a : 0;
  for (std::int32_t j = m - 2; j >= 0; --j) {
    const bool carry = (acc & top) != 0;
    acc = (acc << 1) & ((1u << m) - 1);
    if (carry) acc ^= low;
    if (b & (1u << j)) acc ^= a;
  }
  return acc;
}

// b^e by left-to-right square-and-multiply.
std::uint32_t gfPowBitSerial(std::uint32_t b, std::uint32_t e, std::uint32_t mask, std::int32_t m) {
  if (b == 0) return 0;
  if (e == 0) return 1;
  std::uint32_t acc = b;
  for (int bit = 30 - std::countl_zero(e); bit >= 0; --bit) {
    acc = gfMulBitSerial(acc, acc, mask, m);
    if (e & (1u << bit)) acc = gfMulBitSerial(acc, b, mask, m);
  }
  return acc;
}

// True when b has multiplicative order 2^m - 1: no b^(N / f) is 1 for the
// divisors f of the order-factor row (its last entry N tests b != 1).
bool gfIsPrimitiveElement(std::uint32_t b, std::uint32_t mask, std::int32_t m) {
  const std::uint32_t order = (1u << m) - 1;
  const std::uint32_t* row = gfOrderFactorRow(m);
  const std::uint64_t count = gfOrderFactorCount(m);
  for (std::uint64_t i = 1; i < count; ++i)
    if (gfPowBitSerial(b, order / row[i], mask, m) == 1) return false;
  return true;
}

std::uint32_t chooseAlpha(bool xIsPrimitive, std::uint32_t mask, std::int32_t m) {
  const std::uint32_t q = 1u << m;
  if (xIsPrimitive) return 2;
  std::uint32_t b = 1;
  while (b < q && !gfIsPrimitiveElement(b, mask, m)) ++b;
  return b;
}

void fillTables(GFContext_8u& gf, std::uint8_t* exp, std::uint8_t* log) {
  std::uint32_t x = 1;
  for (std::uint32_t i = 0; i < gf.q; ++i) {
    log[x] = static_cast<std::uint8_t>(i);
    exp[i] = static_cast<std::uint8_t>(x);
    x = gfMulBitSerial(x, gf.primitive, gf.generator, gf.m);
  }
  log[0] = kLogOfZero;
  log[1] = 0;
  exp[gf.q - 1] = 1;
}

VokResult checkGeneratorCoefficients(std::int32_t m, const std::uint8_t* coeffs) {
  if (coeffs[m] != 1) return vokErrBadArg;
  for (std::int32_t i = m - 1; i >= 0; --i)
    if (coeffs[i] >= 2) return vokErrBadArg;
  return vokOk;
}

// Asks the polynomial tests whether the generator is irreducible and
// primitive, through a read-only view of the caller's array over GF(2).
VokResult testGenerator(std::int32_t m, const std::uint8_t* coeffs, bool& primitive) {
  PolyGF_8u view = polyView(&BuiltinGF2, const_cast<std::uint8_t*>(coeffs), m + 1, m);
  std::int32_t irreducible = 0;
  if (const VokResult st = voksPolyGFIrreducible_8u(&view, &irreducible); st != vokOk) return st;
  if (irreducible != 1) return vokErrBadArg;
  std::int32_t isPrimitive = 0;
  if (const VokResult st = voksPolyGFPrimitive_8u(&view, 1, &isPrimitive); st != vokOk) return st;
  primitive = isPrimitive != 0;
  return vokOk;
}

}  // namespace
}  // namespace voks

extern "C" VOKS_API VokResult voksGFInit_8u(std::int32_t m, const std::uint8_t* pPolynomial, GFContext_8u* pGF) {
  using namespace voks;
  if (pGF == nullptr || pPolynomial == nullptr) return vokErrNullPtr;
  if (m < 1 || m > 8) return vokErrOutOfRange;
  if (const VokResult st = checkGeneratorCoefficients(m, pPolynomial); st != vokOk) return st;
  bool primitive = false;
  if (const VokResult st = testGenerator(m, pPolynomial, primitive); st != vokOk) return st;

  pGF->id = CtxIdGF;
  pGF->m = m;
  pGF->q = 1u << m;
  pGF->generator = gfPolyToMask(pPolynomial, m);
  pGF->primitive = static_cast<std::uint8_t>(chooseAlpha(primitive, pGF->generator, m));
  auto* exp = reinterpret_cast<std::uint8_t*>(pGF) + sizeof(GFContext_8u);
  auto* log = exp + pGF->q;
  pGF->expTable = exp;
  pGF->logTable = log;
  fillTables(*pGF, exp, log);
  return vokOk;
}
