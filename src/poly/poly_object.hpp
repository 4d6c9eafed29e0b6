// Layout of the polynomial object and the helpers shared by the polynomial
// operations and the codec.
//
// 32 bytes of fixed fields followed by `capacity` coefficient bytes,
// coefficient i of x^i at index i. Packed and padded by hand like every
// context (see gf_context.hpp).
#pragma once

#include <cstdint>

#include "frame/context_id.hpp"
#include "gf/gf_context.hpp"
#include "voks.h"

struct __attribute__((packed)) PolyGF_8u {
  std::uint32_t id;
  std::int32_t capacity;  // coefficient slots: maximal degree + 1
  std::int32_t degree;    // 0 <= degree < capacity; the zero polynomial has degree 0
  std::uint8_t reserved[4];
  const GFContext_8u* field;
  std::uint8_t* coeffs;  // the storage directly after these fields
};
static_assert(sizeof(PolyGF_8u) == 32);

namespace voks {

inline constexpr std::int32_t kPolyHeaderSize = sizeof(PolyGF_8u);

// Object size for a maximal degree, or -1 when it is negative or the size
// does not fit an int32_t.
std::int32_t polyObjectSize(std::int32_t maxDegree);

// Lays out the zero polynomial in a block of polyObjectSize(maxDegree) bytes.
PolyGF_8u* polyInitObject(void* block, const GFContext_8u* field, std::int32_t maxDegree);

// A polynomial descriptor over storage that lives elsewhere (a work buffer,
// a caller's array). The descriptor itself lives in the caller's frame.
// Built as one prvalue, so that it is constructed where it is kept: a copy
// of the packed fields stored one by one would read them back in wider
// loads, which wait for the stores to retire.
inline PolyGF_8u polyView(const GFContext_8u* field, std::uint8_t* coeffs, std::int32_t capacity,
                          std::int32_t degree) {
  return PolyGF_8u{CtxIdPoly, capacity, degree, {}, field, coeffs};
}

// Lowers the degree past leading zero coefficients, never below 0.
void polyNormalise(PolyGF_8u& p);

// The degree after normalising, without changing the object.
std::int32_t polyNormalisedDegree(const PolyGF_8u& p);

// The same for raw coefficients stored up to index degree: lowered past
// zero leading coefficients, never below 0.
inline std::int32_t polyTopDegree(const std::uint8_t* coeffs, std::int32_t degree) {
  while (degree > 0 && coeffs[degree] == 0) --degree;
  return degree;
}

// Sets p to the zero polynomial.
void polySetZero(PolyGF_8u& p);

// True when p is the zero polynomial (degree 0, coefficient 0).
bool polyIsZero(const PolyGF_8u& p);

// True when every coefficient 0..degree is below the field's q.
bool polyCoeffsInField(const PolyGF_8u& p, const GFContext_8u& field);

// dst := src normalised, with src's field. dst may be src; the caller
// guarantees the capacity.
void polyCopyNormalised(const PolyGF_8u& src, PolyGF_8u& dst);

// dst := a + b, coefficient-wise up to the larger stored degree, normalised.
// dst may be a or b; the caller guarantees the capacity.
void polyAddKernel(PolyGF_8u& dst, const PolyGF_8u& a, const PolyGF_8u& b);

// dst := src * x^n, normalised. dst may be src; the caller guarantees the
// capacity.
void polyShiftUpKernel(const PolyGF_8u& src, std::int32_t n, PolyGF_8u& dst);

// dst := src', the formal derivative, normalised (a constant gives the zero
// polynomial). dst may be src and needs deg src slots (one at least).
void polyDeriveKernel(const PolyGF_8u& src, PolyGF_8u& dst);

// p := p * (c0 + c1 x) in place, normalised; p needs room for one more
// degree.
void polyMulLinearKernel(PolyGF_8u& p, std::uint8_t c0, std::uint8_t c1);

// dst := a * b in a's field, normalised. dst must be distinct from a and b
// and hold deg a + deg b + 1 slots.
void polyMulKernel(PolyGF_8u& dst, const PolyGF_8u& a, const PolyGF_8u& b);

// r := a mod b, in a's field. A zero leading coefficient of b is used as if
// it were 1. r must be distinct from a and b and hold max(deg b, 1) slots.
void polyModKernel(PolyGF_8u& r, const PolyGF_8u& a, const PolyGF_8u& b);

// Euclid's remainder sequence: the three objects take turns as dividend,
// divisor and remainder until a remainder is zero. Returns the one that holds
// the last non-zero remainder (the dividend itself when the divisor is zero).
// Each must hold the first remainder; later ones are smaller.
PolyGF_8u* polyLastNonZeroRemainder(PolyGF_8u* dividend, PolyGF_8u* divisor, PolyGF_8u* spare);

// q, r := a / b, a mod b, in a's field; q holds deg a - deg b + 1 slots.
void polyDivKernel(PolyGF_8u& q, PolyGF_8u& r, const PolyGF_8u& a, const PolyGF_8u& b);

}  // namespace voks
