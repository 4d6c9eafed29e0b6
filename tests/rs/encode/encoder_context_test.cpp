// The encoder context: size query, initialisation checks, layout and the
// generator polynomial.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rs/encode/rs_encode_context.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Field;
using Bytes = std::vector<std::uint8_t>;

struct GeneratorCase {
  std::uint32_t mask;
  int n, k;
  // The element r itself. The further roots are r times rising powers of alpha, so the same r can
  // give different polynomials in different fields.
  std::uint8_t firstRoot;
  Bytes coeffs;  // lowest power first
};

// g = (x + r)(x + r alpha)...(x + r alpha^(n-k-1)) lies in the context right
// after its 32 bytes of fields, as a polynomial object over the field.
TEST(EncoderInit, BuildsTheGeneratorPolynomialInsideTheContext) {
  // The first case is (x + 1)(x + 2) = x^2 + 3x + 2, stored as {2, 3, 1}. In the last, alpha is 3,
  // so the roots are 1 and 3 and the product is x^2 + 2x + 3, stored as {3, 2, 1}.
  for (const GeneratorCase& c :
       {GeneratorCase{0x11D, 255, 253, 1, {2, 3, 1}}, GeneratorCase{0x11D, 255, 251, 1, {64, 120, 54, 15, 1}},
        GeneratorCase{0x11D, 20, 16, 2, {116, 231, 216, 30, 1}}, GeneratorCase{0x13, 15, 11, 2, {7, 8, 12, 13, 1}},
        GeneratorCase{0x13, 15, 14, 9, {9, 1}},        // k = n - 1: x + r
        GeneratorCase{0x1F, 15, 13, 1, {3, 2, 1}}}) {  // alpha = 3
    SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " n " << c.n << " k " << c.k);
    const Field gf(c.mask);
    std::int32_t size = 0;
    ASSERT_EQ(voksRSEncodeGetSize_8u(c.n, c.k, &size), vokOk);
    // 64 bytes precede the coefficients, and a generator of degree n - k has n - k + 1 of them,
    // which makes n - k + 65. For n = 15 and k = 11 that is 69.
    ASSERT_EQ(size, c.n - c.k + 65);
    Bytes block(static_cast<std::size_t>(size));
    auto* rs = reinterpret_cast<RSEncodeContext_8u*>(block.data());
    ASSERT_EQ(voksRSEncodeInit_8u(c.n, c.k, gf, c.firstRoot, rs), vokOk);

    EXPECT_EQ(rs->n, c.n);
    EXPECT_EQ(rs->k, c.k);
    EXPECT_EQ(rs->field, gf.get());
    const PolyGF_8u* g = rs->genPoly;
    // The polynomial's descriptor takes bytes 32 to 63 and its coefficients start at 64. This is
    // an assertion because the checks after it read through g.
    ASSERT_EQ(reinterpret_cast<const std::uint8_t*>(g), block.data() + 32);
    EXPECT_EQ(g->coeffs, block.data() + 64);
    // Exactly as many slots as coefficients, so the coefficients end where the block ends.
    EXPECT_EQ(g->capacity, c.n - c.k + 1);
    EXPECT_EQ(g->field, gf.get());
    // Must hold before the next line, which reads degree + 1 coefficients.
    ASSERT_EQ(g->degree, c.n - c.k);
    EXPECT_EQ(Bytes(g->coeffs, g->coeffs + g->degree + 1), c.coeffs);
  }
}

// The query gets no field, so it can bound n only by 255, the length limit of the largest byte
// field. A code too long for a smaller field is refused later, by the initialisation.
TEST(EncoderSize, ReportsTheContextSizeForEveryPlausibleCode) {
  struct Case {
    int n, k;
    VokResult status;
    std::int32_t size;
  };
  for (const Case& c : {Case{255, 223, vokOk, 97}, Case{2, 1, vokOk, 66}, Case{255, 1, vokOk, 319},
                        Case{200, 100, vokOk, 165}, Case{1, 1, vokErrOutOfRange, 0}, Case{256, 1, vokErrOutOfRange, 0},
                        Case{10, 0, vokErrOutOfRange, 0}, Case{10, 10, vokErrOutOfRange, 0}}) {
    // The -1 shows whether a refused query left the output alone.
    std::int32_t size = -1;
    EXPECT_EQ(voksRSEncodeGetSize_8u(c.n, c.k, &size), c.status) << c.n << "," << c.k;
    EXPECT_EQ(size, c.status == vokOk ? c.size : -1);
  }
  // n and k are bad as well here, so the null pointer must be checked before the ranges.
  EXPECT_EQ(voksRSEncodeGetSize_8u(0, 0, nullptr), vokErrNullPtr);
}

// Checks come in the fixed order (pointers, the field's identifier, n, k,
// the first root), and a refused call leaves the block untouched.
TEST(EncoderInit, RefusesBadSetUpsInOrderAndWritesNothing) {
  const Field gf16(0x13);
  const Field gf2(0x3);
  // A valid object that is not a field. Cast to the field type, it must be refused by its
  // identifier.
  const voks_test::Poly notAField(gf16, 3);
  struct Case {
    const char* what;
    const GFContext_8u* field;
    int n, k;
    std::uint8_t root;
    VokResult status;
  };
  const GFContext_8u* poly = reinterpret_cast<const GFContext_8u*>(notAField.get());
  // Cases with several faults fix the order: n = 1 with k = 0 and root 0 reports the range and not
  // the root. Over the field of two elements n may not exceed q - 1 = 1, yet a code needs n of at
  // least 2, so no length fits.
  for (const Case& c :
       {Case{"n = q - 1", gf16, 15, 11, 2, vokOk}, Case{"r = q - 1", gf16, 15, 11, 15, vokOk},
        Case{"null field", nullptr, 15, 11, 2, vokErrNullPtr},
        Case{"polynomial as field, bad n", poly, 99, 11, 0, vokErrContextMismatch},
        Case{"n = q", gf16, 16, 11, 2, vokErrOutOfRange},
        Case{"n = 200 over q = 16", gf16, 200, 11, 2, vokErrOutOfRange},
        Case{"n = 1 before a bad root", gf16, 1, 0, 0, vokErrOutOfRange},
        Case{"k = 0", gf16, 15, 0, 2, vokErrOutOfRange}, Case{"k = n, bad root", gf16, 15, 15, 0, vokErrOutOfRange},
        Case{"r = 0", gf16, 15, 11, 0, vokErrBadArg}, Case{"r = q", gf16, 15, 11, 16, vokErrBadArg},
        Case{"m = 1 has no code", gf2, 2, 1, 1, vokErrOutOfRange}}) {
    // A fresh block per case, with room to spare: the accepted set-ups need 15 - 11 + 65 = 69
    // bytes.
    Bytes block(512, 0x5C);
    EXPECT_EQ(voksRSEncodeInit_8u(c.n, c.k, c.field, c.root, reinterpret_cast<RSEncodeContext_8u*>(block.data())),
              c.status)
        << c.what;
    if (c.status != vokOk) {
      EXPECT_EQ(block, Bytes(512, 0x5C)) << c.what;
    }
  }
  EXPECT_EQ(voksRSEncodeInit_8u(15, 11, gf16, 2, nullptr), vokErrNullPtr);
}

}  // namespace
