// Field construction from any m and any generator bytes, then every element
// operation on every pair of the input's elements (also those not below q),
// held against the bit-serial reference: statuses, results, and nothing
// written on failure. The context and the result bytes sit at odd addresses.
#include <cstdint>
#include <vector>

#include "support/fuzz_input.hpp"
#include "support/odd_blocks.hpp"
#include "support/reference_field.hpp"
#include "voks.h"

namespace {

using namespace voks_fuzz;

// The status voksGFInit_8u owes for these generator bytes.
VokResult expectedInit(int m, const std::uint8_t* coeffs, std::uint32_t& mask) {
  if (m < 1 || m > 8) return vokErrOutOfRange;
  mask = 0;
  for (int i = 0; i <= m; ++i) {
    if (coeffs[i] > 1) return vokErrBadArg;
    mask |= std::uint32_t{coeffs[i]} << i;
  }
  if (coeffs[m] != 1 || !voks_test::binaryIsIrreducible(mask)) return vokErrBadArg;
  return vokOk;
}

// Runs one element operation into an odd-placed result byte: on success it
// must give `expected`, on failure leave the byte alone; the status must be
// `status`.
template <typename Call>
void check(Call call, std::uint8_t* result, VokResult status, std::uint8_t expected) {
  *result = 0xA5;
  require(call(result) == status);
  require(*result == (status == vokOk ? expected : 0xA5));
}

// alpha^0 .. alpha^(q - 1) by repeated reference multiplication.
std::vector<std::uint8_t> powersOfAlpha(const ReferenceField& ref) {
  std::vector<std::uint8_t> powers{1};
  while (static_cast<int>(powers.size()) < ref.q()) powers.push_back(ref.mul(powers.back(), ref.alpha()));
  return powers;
}

void checkElements(const GFContext_8u* gf, const ReferenceField& ref, const std::vector<std::uint8_t>& alphaPowers,
                   std::uint8_t* r, std::uint8_t a, std::uint8_t b, std::int32_t e) {
  const int q = ref.q();
  const bool aIn = a < q, bIn = b < q;
  const VokResult unary = aIn ? vokOk : vokErrOutOfRange;
  const VokResult binary = !aIn || !bIn ? vokErrOutOfRange : vokOk;
  const auto ab = static_cast<std::uint8_t>(a ^ b);
  check([&](std::uint8_t* p) { return voksGFAdd_8u(a, b, p, gf); }, r, binary, ab);
  check([&](std::uint8_t* p) { return voksGFSub_8u(a, b, p, gf); }, r, binary, ab);
  check([&](std::uint8_t* p) { return voksGFNeg_8u(a, p, gf); }, r, unary, a);
  check([&](std::uint8_t* p) { return voksGFMul_8u(a, b, p, gf); }, r, binary, aIn && bIn ? ref.mul(a, b) : 0);
  const VokResult division = binary != vokOk ? binary : b == 0 ? vokErrDivByZero : vokOk;
  check([&](std::uint8_t* p) { return voksGFDiv_8u(a, b, p, gf); }, r, division,
        division == vokOk ? ref.mul(a, ref.inverse(b)) : 0);
  const VokResult inversion = unary != vokOk ? unary : a == 0 ? vokErrDivByZero : vokOk;
  check([&](std::uint8_t* p) { return voksGFInv_8u(a, p, gf); }, r, inversion, inversion == vokOk ? ref.inverse(a) : 0);
  // a^e: exponents count modulo the group order q - 1; 0^e = 0 for every e.
  const std::int64_t order = q - 1;
  const std::uint8_t power = a == 0 ? 0 : ref.power(a, ((std::int64_t{e} % order) + order) % order);
  check([&](std::uint8_t* p) { return voksGFPow_8u(a, e, p, gf); }, r, unary, aIn ? power : 0);
  check([&](std::uint8_t* p) { return voksGFExpAlpha_8u(a, p, gf); }, r, unary, aIn ? alphaPowers[a] : 0);
  const VokResult logarithm = unary != vokOk ? unary : a == 0 ? vokErrBadArg : vokOk;
  std::uint8_t log = 0;
  if (logarithm == vokOk)
    while (alphaPowers[log] != a) ++log;
  check([&](std::uint8_t* p) { return voksGFLogAlpha_8u(a, p, gf); }, r, logarithm, log);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  OddBlocks blocks(in);
  // m mostly 1..8, sometimes anything; the generator bytes mostly bits.
  const std::uint8_t shape = in.byte();
  const std::int32_t m = shape & 0x80 ? in.word() : 1 + shape % 8;
  std::uint8_t coeffs[9];
  for (auto& c : coeffs) c = shape & 0x40 ? in.byte() : in.byte() & 1;
  if (m >= 1 && m <= 8 && !(shape & 0x20)) coeffs[m] = 1;

  std::int32_t contextSize = 0;
  const VokResult sizeStatus = voksGFGetSize_8u(m, &contextSize);
  require(sizeStatus == (m < 1 || m > 8 ? vokErrOutOfRange : vokOk));
  if (sizeStatus != vokOk) contextSize = 2 * 256 + 40;
  require(contextSize == 2 * (1 << (sizeStatus == vokOk ? m : 8)) + 40);
  auto* gf = reinterpret_cast<GFContext_8u*>(blocks.bytes(static_cast<std::size_t>(contextSize)));
  const auto before = OddBlocks::snapshot(gf, static_cast<std::size_t>(contextSize));
  std::uint32_t mask = 0;
  const VokResult status = expectedInit(m, coeffs, mask);
  require(voksGFInit_8u(m, coeffs, gf) == status);
  if (status != vokOk) {
    require(OddBlocks::unchanged(gf, before));
    return 0;
  }

  const ReferenceField ref(mask);
  const std::vector<std::uint8_t> alphaPowers = powersOfAlpha(ref);
  std::uint8_t* result = blocks.bytes(1);
  const std::uint8_t count = in.byte();
  for (int i = 0; i < count % 32; ++i) {
    const std::uint8_t a = in.byte(), b = in.byte();
    checkElements(gf, ref, alphaPowers, result, a, b, in.word());
    checkElements(gf, ref, alphaPowers, result, static_cast<std::uint8_t>(a % ref.q()), static_cast<std::uint8_t>(b % ref.q()),
                  static_cast<std::int8_t>(b));
  }
  return 0;
}
