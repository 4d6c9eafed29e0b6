// Bad calls of every polynomial function: each reports the first check that
// fails (null pointers, identifiers, numeric rules, capacities), and none
// writes a byte of any polynomial, block or output.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Field;
using voks_test::Poly;

// Not below 16, so it is no element of the field used here and cannot pass for a computed result.
constexpr std::uint8_t kCanary = 0xB4;

// One row of a test table: a label for the failure message, the call itself and the status of the
// check that should stop it.
struct BadCall {
  const char* what;
  std::function<VokResult()> call;
  VokResult expected;
};

// Holds one set of valid objects and deliberately unfit ones that the three tests combine into bad
// calls. Calls run against the same members one after another, which works because none of them
// may change anything.
class PolyBadCalls : public ::testing::Test {
 protected:
  PolyBadCalls() {
    // 200 is not below 16. The other coefficients are ordinary elements, so a call that reports
    // the range must have examined the middle one.
    foreign.setRaw({1, 200, 3});
    // 257 ones, so the leading coefficient at x^256 is nonzero and the degree cannot shrink.
    huge.setRaw(std::vector<std::uint8_t>(257, 1));
    // The two output pointers start with real addresses, so overwriting them with null or with
    // another address would show in the snapshot.
    coeffOut = coeffs.data();
    fieldOut = gf16.get();
  }

  // Every byte a bad call could write.
  std::vector<std::uint8_t> state() const {
    // The snapshot copies the bytes of the polynomials, the two raw blocks, the root array and the
    // scalar outputs into one vector, so a single comparison covers them together. A new object
    // that a bad call might write has to be appended here, or damage to it goes unnoticed.
    std::vector<std::uint8_t> all;
    for (const Poly* p : {&a, &b, &small, &tiny, &big, &zero, &foreign, &huge})
      all.insert(all.end(), p->bytes().begin(), p->bytes().end());
    all.insert(all.end(), wrongKind.begin(), wrongKind.end());
    all.insert(all.end(), spareBlock.begin(), spareBlock.end());
    all.insert(all.end(), roots.begin(), roots.end());
    appendBytes(all, value);
    appendBytes(all, count);
    appendBytes(all, size);
    appendBytes(all, degreeOut);
    appendBytes(all, coeffOut);
    appendBytes(all, fieldOut);
    return all;
  }

  // Compares the state after each call with one snapshot taken before the first. The checks do not
  // stop the loop, so once a call has written something, later rows fail on the state as well; the
  // first failing label names the culprit.
  void expectAll(const std::vector<BadCall>& calls) {
    const auto before = state();
    for (const BadCall& c : calls) {
      EXPECT_EQ(c.call(), c.expected) << c.what;
      EXPECT_EQ(state(), before) << c.what;
    }
  }

  // A block whose first word is no context identifier.
  PolyGF_8u* notAPoly() { return reinterpret_cast<PolyGF_8u*>(wrongKind.data()); }
  // A polynomial passed where a field is expected.
  const GFContext_8u* notAField() { return reinterpret_cast<const GFContext_8u*>(a.get()); }
  // The target for initialisation calls that must be refused. It is part of the snapshot, so even
  // a partly written header would be found.
  PolyGF_8u* block() { return reinterpret_cast<PolyGF_8u*>(spareBlock.data()); }

  // Appends the object representation of a value. For a pointer this records the address it holds,
  // not the data behind it.
  template <typename T>
  static void appendBytes(std::vector<std::uint8_t>& all, const T& v) {
    std::array<std::uint8_t, sizeof(T)> raw;
    std::memcpy(raw.data(), &v, sizeof(T));
    all.insert(all.end(), raw.begin(), raw.end());
  }

  // Must stay ahead of the polynomials: members are initialised in declaration order, and each
  // polynomial below is built from this field.
  Field gf16{0x13};
  // The number after the field is the highest degree the polynomial can hold, so its capacity is
  // one more: 8 allows nine coefficients.
  Poly a{gf16, 8, {1, 2, 3, 4}};  // degree 3
  Poly b{gf16, 8, {5, 6}};        // degree 1
  Poly small{gf16, 1, {7}};       // capacity 2
  Poly tiny{gf16, 0, {9}};        // capacity 1
  Poly big{gf16, 8, {1}};
  Poly zero{gf16, 8};
  Poly foreign{gf16, 8};  // {1, 200, 3}: a byte not below q
  Poly huge{gf16, 300};   // normalised degree 256
  // The explicit vector with parentheses gives 64 bytes of 0x5A. Braces directly on the member
  // would be read as a list of two elements.
  std::vector<std::uint8_t> wrongKind = std::vector<std::uint8_t>(64, 0x5A);
  std::vector<std::uint8_t> spareBlock = std::vector<std::uint8_t>(64, kCanary);
  // The last entry, 16, is the first value outside the field. Setting degree 7 reads it and must
  // fail, while a lower degree would use valid entries only.
  std::array<std::uint8_t, 8> coeffs{1, 2, 3, 4, 5, 6, 7, 16};
  std::array<std::uint8_t, 8> roots{kCanary, kCanary, kCanary, kCanary, kCanary, kCanary, kCanary, kCanary};
  std::uint8_t value = kCanary;
  // A negative number stands for unwritten here, since no count or size can be negative.
  std::int32_t count = -1;
  std::int32_t size = -1;
  std::int32_t degreeOut = -1;
  std::uint8_t* coeffOut = nullptr;
  const GFContext_8u* fieldOut = nullptr;
};

// Covers creation, setting, reading and copying of polynomials. Capacity failures differ by
// function: setting coefficients or a degree reports vokErrBadArg, while copying into a polynomial
// that is too small reports vokErrLength.
TEST_F(PolyBadCalls, ObjectFunctions) {
  // Many rows contain two faults so that the status reveals the order of checks. Initialisation is
  // the exception to the usual order: a negative degree is reported before the wrong field
  // identifier, whereas setting coefficients or a degree looks at the identifier first. Degree 9
  // must be refused before any coefficient is read, because the source array has just eight
  // entries. small takes two coefficients, so degree 2, which needs three, is already too much for
  // it.
  expectAll({
      {"size: null", [&] { return voksPolyGFGetSize_8u(-1, nullptr); }, vokErrNullPtr},
      {"size: negative", [&] { return voksPolyGFGetSize_8u(-1, &size); }, vokErrBadArg},
      {"init: null field", [&] { return voksPolyGFInit_8u(nullptr, -1, block()); }, vokErrNullPtr},
      {"init: null block", [&] { return voksPolyGFInit_8u(gf16, 4, nullptr); }, vokErrNullPtr},
      {"init: degree before identifier", [&] { return voksPolyGFInit_8u(notAField(), -1, block()); }, vokErrBadArg},
      {"init: not a field", [&] { return voksPolyGFInit_8u(notAField(), 4, block()); }, vokErrContextMismatch},
      {"set coeffs: null array", [&] { return voksPolyGFSetCoeffs_8u(nullptr, 0, notAPoly()); }, vokErrNullPtr},
      {"set coeffs: null poly", [&] { return voksPolyGFSetCoeffs_8u(coeffs.data(), 0, nullptr); }, vokErrNullPtr},
      {"set coeffs: identifier first",
       [&] { return voksPolyGFSetCoeffs_8u(coeffs.data(), -1, notAPoly()); }, vokErrContextMismatch},
      {"set coeffs: negative", [&] { return voksPolyGFSetCoeffs_8u(coeffs.data(), -1, a); }, vokErrBadArg},
      {"set coeffs: capacity", [&] { return voksPolyGFSetCoeffs_8u(coeffs.data(), 2, small); }, vokErrBadArg},
      {"set coeffs: degree before range",
       [&] { return voksPolyGFSetCoeffs_8u(coeffs.data(), 9, a); }, vokErrBadArg},
      {"set coeffs: not in field", [&] { return voksPolyGFSetCoeffs_8u(coeffs.data(), 7, a); }, vokErrOutOfRange},
      {"set degree: null", [&] { return voksPolyGFSetDegree_8u(-1, nullptr); }, vokErrNullPtr},
      {"set degree: identifier first", [&] { return voksPolyGFSetDegree_8u(-1, notAPoly()); }, vokErrContextMismatch},
      {"set degree: capacity", [&] { return voksPolyGFSetDegree_8u(2, small); }, vokErrBadArg},
      {"set degree: negative", [&] { return voksPolyGFSetDegree_8u(-1, a); }, vokErrBadArg},
      {"get ref: null", [&] { return voksPolyGFGetRef_8u(&coeffOut, &degreeOut, &fieldOut, nullptr); }, vokErrNullPtr},
      {"get ref: not a poly",
       [&] { return voksPolyGFGetRef_8u(&coeffOut, &degreeOut, &fieldOut, notAPoly()); }, vokErrContextMismatch},
      {"copy: null source", [&] { return voksPolyGFCopy_8u(nullptr, notAPoly()); }, vokErrNullPtr},
      {"copy: null destination", [&] { return voksPolyGFCopy_8u(a, nullptr); }, vokErrNullPtr},
      {"copy: source not a poly", [&] { return voksPolyGFCopy_8u(notAPoly(), tiny); }, vokErrContextMismatch},
      {"copy: destination not a poly", [&] { return voksPolyGFCopy_8u(a, notAPoly()); }, vokErrContextMismatch},
      {"copy: capacity", [&] { return voksPolyGFCopy_8u(a, small); }, vokErrLength},
  });
}

// Covers sums, products, shifts, the derivative and evaluation. Destinations that are too small
// are named last in the order of checks, so small and tiny also appear in rows where an earlier
// fault has to win.
TEST_F(PolyBadCalls, Arithmetic) {
  // Capacity is measured against the result. The product of a and b has degree 3 + 1 = 4 and needs
  // five coefficients, and a shifted right by one still needs three, so neither fits the two of
  // small. The derivative of a is 2 + 4x^2, as even multiples vanish, and needs three as well.
  // Shifting left by INT32_MAX would take the degree 3 + INT32_MAX past 32 bits; the sum must not
  // wrap to a negative number and slip under the capacity.
  expectAll({
      {"add: null destination", [&] { return voksPolyGFAdd_8u(notAPoly(), b, nullptr); }, vokErrNullPtr},
      {"add: null source", [&] { return voksPolyGFAdd_8u(a, nullptr, big); }, vokErrNullPtr},
      {"add: identifier before capacity", [&] { return voksPolyGFAdd_8u(notAPoly(), a, small); }, vokErrContextMismatch},
      {"add: capacity", [&] { return voksPolyGFAdd_8u(b, a, small); }, vokErrLength},
      {"sub: null source", [&] { return voksPolyGFSub_8u(nullptr, b, big); }, vokErrNullPtr},
      {"sub: destination not a poly", [&] { return voksPolyGFSub_8u(a, b, notAPoly()); }, vokErrContextMismatch},
      {"sub: capacity", [&] { return voksPolyGFSub_8u(a, b, small); }, vokErrLength},
      {"mul: null", [&] { return voksPolyGFMul_8u(a, b, nullptr); }, vokErrNullPtr},
      {"mul: identifier before range", [&] { return voksPolyGFMul_8u(foreign, b, notAPoly()); }, vokErrContextMismatch},
      {"mul: range before capacity", [&] { return voksPolyGFMul_8u(foreign, b, tiny); }, vokErrOutOfRange},
      {"mul: second source range", [&] { return voksPolyGFMul_8u(b, foreign, big); }, vokErrOutOfRange},
      {"mul: capacity", [&] { return voksPolyGFMul_8u(a, b, small); }, vokErrLength},
      {"shl: null", [&] { return voksPolyGFShlC_8u(nullptr, -1, big); }, vokErrNullPtr},
      {"shl: identifier before shift", [&] { return voksPolyGFShlC_8u(notAPoly(), -1, small); }, vokErrContextMismatch},
      {"shl: shift before capacity", [&] { return voksPolyGFShlC_8u(a, -1, small); }, vokErrShift},
      {"shl: capacity", [&] { return voksPolyGFShlC_8u(a, 0, small); }, vokErrLength},
      {"shl: no overflow", [&] { return voksPolyGFShlC_8u(a, INT32_MAX, big); }, vokErrLength},
      {"shr: null", [&] { return voksPolyGFShrC_8u(a, 1, nullptr); }, vokErrNullPtr},
      {"shr: identifier before shift", [&] { return voksPolyGFShrC_8u(a, -1, notAPoly()); }, vokErrContextMismatch},
      {"shr: shift before capacity", [&] { return voksPolyGFShrC_8u(a, INT32_MIN, tiny); }, vokErrShift},
      {"shr: capacity", [&] { return voksPolyGFShrC_8u(a, 1, small); }, vokErrLength},
      {"derive: null source", [&] { return voksPolyGFDerive_8u(nullptr, big); }, vokErrNullPtr},
      {"derive: null destination", [&] { return voksPolyGFDerive_8u(a, nullptr); }, vokErrNullPtr},
      {"derive: identifier", [&] { return voksPolyGFDerive_8u(notAPoly(), small); }, vokErrContextMismatch},
      {"derive: capacity", [&] { return voksPolyGFDerive_8u(a, small); }, vokErrLength},
      {"value: null result", [&] { return voksPolyGFValue_8u(notAPoly(), 16, nullptr); }, vokErrNullPtr},
      {"value: null poly", [&] { return voksPolyGFValue_8u(nullptr, 1, &value); }, vokErrNullPtr},
      {"value: identifier before range", [&] { return voksPolyGFValue_8u(notAPoly(), 16, &value); }, vokErrContextMismatch},
      {"value: element q", [&] { return voksPolyGFValue_8u(a, 16, &value); }, vokErrOutOfRange},
      {"value: coefficient", [&] { return voksPolyGFValue_8u(foreign, 1, &value); }, vokErrOutOfRange},
  });
}

// Covers division with and without quotient, the greatest common divisor and root finding.
// Division has two destinations, so each is tested on its own for null, identifier and capacity,
// with the other one usable in the capacity rows.
TEST_F(PolyBadCalls, DivisionGcdAndRoots) {
  // a divided by b has a quotient of degree 3 - 1 = 2, three coefficients, which small cannot
  // hold. The remainder is a constant, yet a destination with room for one coefficient is refused,
  // so the required capacity is larger than the result itself. With a zero operand the common
  // divisor has the degree of a, 3, and needs four coefficients. huge fails for another reason:
  // its degree 256 is more than the internal working copies take, however roomy the destination.
  expectAll({
      {"div: null dividend", [&] { return voksPolyGFDiv_8u(nullptr, b, big, zero); }, vokErrNullPtr},
      {"div: null divisor", [&] { return voksPolyGFDiv_8u(a, nullptr, big, zero); }, vokErrNullPtr},
      {"div: null quotient", [&] { return voksPolyGFDiv_8u(a, b, nullptr, notAPoly()); }, vokErrNullPtr},
      {"div: null remainder", [&] { return voksPolyGFDiv_8u(a, b, big, nullptr); }, vokErrNullPtr},
      {"div: dividend not a poly", [&] { return voksPolyGFDiv_8u(notAPoly(), b, big, zero); }, vokErrContextMismatch},
      {"div: divisor not a poly", [&] { return voksPolyGFDiv_8u(a, notAPoly(), big, zero); }, vokErrContextMismatch},
      {"div: quotient not a poly", [&] { return voksPolyGFDiv_8u(a, b, notAPoly(), tiny); }, vokErrContextMismatch},
      {"div: remainder not a poly", [&] { return voksPolyGFDiv_8u(a, b, tiny, notAPoly()); }, vokErrContextMismatch},
      {"div: range before capacity", [&] { return voksPolyGFDiv_8u(foreign, b, tiny, tiny); }, vokErrOutOfRange},
      {"div: divisor range", [&] { return voksPolyGFDiv_8u(a, foreign, big, zero); }, vokErrOutOfRange},
      {"div: quotient capacity", [&] { return voksPolyGFDiv_8u(a, b, small, big); }, vokErrLength},
      {"div: remainder capacity", [&] { return voksPolyGFDiv_8u(a, b, big, tiny); }, vokErrLength},
      {"mod: null", [&] { return voksPolyGFMod_8u(a, b, nullptr); }, vokErrNullPtr},
      {"mod: identifier", [&] { return voksPolyGFMod_8u(a, notAPoly(), tiny); }, vokErrContextMismatch},
      {"mod: range before capacity", [&] { return voksPolyGFMod_8u(a, foreign, tiny); }, vokErrOutOfRange},
      {"mod: capacity", [&] { return voksPolyGFMod_8u(a, b, tiny); }, vokErrLength},
      {"gcd: null", [&] { return voksPolyGFGCD_8u(a, nullptr, notAPoly()); }, vokErrNullPtr},
      {"gcd: identifier", [&] { return voksPolyGFGCD_8u(a, b, notAPoly()); }, vokErrContextMismatch},
      {"gcd: range before capacity", [&] { return voksPolyGFGCD_8u(a, foreign, tiny); }, vokErrOutOfRange},
      {"gcd: capacity", [&] { return voksPolyGFGCD_8u(a, b, tiny); }, vokErrLength},
      {"gcd: zero source, answer too long", [&] { return voksPolyGFGCD_8u(a, zero, small); }, vokErrLength},
      {"gcd: degree beyond the working copies", [&] { return voksPolyGFGCD_8u(huge, b, big); }, vokErrLength},
      {"roots: null poly", [&] { return voksPolyGFRoots_8u(nullptr, roots.data(), &count); }, vokErrNullPtr},
      {"roots: null array", [&] { return voksPolyGFRoots_8u(a, nullptr, &count); }, vokErrNullPtr},
      {"roots: null count", [&] { return voksPolyGFRoots_8u(a, roots.data(), nullptr); }, vokErrNullPtr},
      {"roots: identifier", [&] { return voksPolyGFRoots_8u(notAPoly(), roots.data(), &count); }, vokErrContextMismatch},
      {"roots: coefficient", [&] { return voksPolyGFRoots_8u(foreign, roots.data(), &count); }, vokErrOutOfRange},
  });
}

}  // namespace
