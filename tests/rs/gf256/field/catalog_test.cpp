// The catalogue against rows generated here from the rule (alpha, its
// minimal polynomial, beta, phi) with plain binary arithmetic, against the
// published table of the thirty rows, and against the fields that the
// library builds on the same masks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "rs/gf256/composite_reference.hpp"
#include "gf/gf_context.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "support/binary_poly.hpp"
#include "support/fields.hpp"

namespace {

// Derives each row from its mask alone by exhaustive search, then holds both the written-out table
// and the library's catalogue to the result. generateRow picks alpha, finds the polynomial it
// satisfies, looks for a root beta of that polynomial in the composite field, and sends each x^j
// to the matching power of beta. The first test ties those results to kTabledRows. The second uses
// the tabled phi, extended to whole bytes by phiByBits, as the reference for the catalogue's
// tables and a field context's logarithms. The last covers masks that must not be found.
struct TabledRow {
  std::uint32_t mask;
  // True when x itself, the byte 2, has order 255. Under 0x11B it has order 51, so alpha is 3
  // there.
  bool primitive;
  // alpha is a byte of the mask's field, beta one of the composite field, and phi sends the first
  // to the second. In the 0x11B row phi(3) = 0x01 ^ 0x2C = 0x2D, which is beta.
  std::uint8_t alpha, beta;
  std::array<std::uint8_t, 8> phi;  // phi(x^0) .. phi(x^7)
};

constexpr TabledRow kTabledRows[] = {
    {0x11B, false, 3, 0x2D, {0x01, 0x2C, 0x4D, 0x47, 0x36, 0xDD, 0x3E, 0xE7}},
    {0x139, false, 3, 0x20, {0x01, 0x21, 0x43, 0xA7, 0x3D, 0xCE, 0x82, 0xFA}},
    {0x13F, false, 3, 0x61, {0x01, 0x60, 0x7A, 0x89, 0x6B, 0x8A, 0xCB, 0x17}},
    {0x177, false, 3, 0x24, {0x01, 0x25, 0x40, 0xF4, 0x38, 0xAD, 0xA6, 0xF7}},
    {0x17B, false, 9, 0x93, {0x01, 0x17, 0x1F, 0x92, 0x13, 0x50, 0xDB, 0x3B}},
    {0x18B, false, 6, 0x20, {0x01, 0xA9, 0x89, 0xE3, 0xCB, 0x55, 0xB9, 0xBC}},
    {0x19F, false, 3, 0x94, {0x01, 0x95, 0xDD, 0xC2, 0xE9, 0x91, 0xFA, 0xD3}},
    {0x1A3, false, 3, 0x84, {0x01, 0x85, 0xC4, 0x52, 0xFD, 0x55, 0x25, 0x7A}},
    {0x1B1, false, 6, 0x29, {0x01, 0xB8, 0x91, 0x3E, 0xDE, 0xCA, 0x50, 0xF9}},
    {0x1BD, false, 7, 0x24, {0x01, 0xA6, 0x83, 0x74, 0xC3, 0x23, 0x60, 0xED}},
    {0x1D7, false, 7, 0x24, {0x01, 0xA7, 0x82, 0x50, 0xC2, 0x47, 0x21, 0x3D}},
    {0x1DD, false, 6, 0x29, {0x01, 0xB9, 0x90, 0x16, 0xDF, 0xAD, 0x1E, 0xAB}},
    {0x1F3, false, 6, 0x20, {0x01, 0xA8, 0x88, 0xC2, 0xCA, 0x36, 0xFA, 0x59}},
    {0x1F9, false, 3, 0x93, {0x01, 0x92, 0xDB, 0xAB, 0xEE, 0xF5, 0x8D, 0x8B}},
    {0x11D, true, 2, 0x2D, {0x01, 0x2D, 0x4C, 0x27, 0x37, 0xC6, 0x44, 0x15}},
    {0x12B, true, 2, 0x61, {0x01, 0x61, 0x7B, 0x92, 0x6A, 0x80, 0xDB, 0xAF}},
    {0x12D, true, 2, 0x20, {0x01, 0x20, 0x42, 0xC4, 0x3C, 0xD3, 0xFD, 0x4F}},
    {0x14D, true, 2, 0x29, {0x01, 0x29, 0x4F, 0x7A, 0x32, 0xA2, 0x6B, 0xAA}},
    {0x15F, true, 2, 0x28, {0x01, 0x28, 0x4E, 0x1D, 0x33, 0xB8, 0x17, 0x4C}},
    {0x163, true, 2, 0x63, {0x01, 0x63, 0x7F, 0xCB, 0x69, 0xE2, 0xF7, 0x7B}},
    {0x165, true, 2, 0x62, {0x01, 0x62, 0x7E, 0xD6, 0x68, 0xE9, 0xE0, 0xD1}},
    {0x169, true, 2, 0x10, {0x01, 0x10, 0x19, 0x89, 0x14, 0x59, 0xCB, 0x76}},
    {0x171, true, 2, 0x24, {0x01, 0x24, 0x41, 0x90, 0x39, 0xB1, 0xDF, 0x54}},
    {0x187, true, 2, 0x93, {0x01, 0x93, 0xDA, 0xE3, 0xEF, 0x88, 0xB9, 0xFE}},
    {0x18D, true, 2, 0x87, {0x01, 0x87, 0xC0, 0x85, 0xFE, 0x35, 0xC4, 0xEA}},
    {0x1A9, true, 2, 0x97, {0x01, 0x97, 0xD9, 0x74, 0xEA, 0xE9, 0x60, 0x28}},
    {0x1C3, true, 2, 0x96, {0x01, 0x96, 0xD8, 0x3B, 0xEB, 0x95, 0x52, 0x70}},
    {0x1CF, true, 2, 0x84, {0x01, 0x84, 0xC5, 0x12, 0xFC, 0x2C, 0x1D, 0xE5}},
    {0x1E7, true, 2, 0x94, {0x01, 0x94, 0xDC, 0x8B, 0xE8, 0xEC, 0xCF, 0xDA}},
    {0x1F5, true, 2, 0x86, {0x01, 0x86, 0xC1, 0xC3, 0xFF, 0x4D, 0xFB, 0x26}},
};

struct GeneratedRow {
  std::uint8_t alpha, beta;
  std::array<std::uint8_t, 8> phi;
};

std::uint8_t compositePow(std::uint8_t c, std::uint64_t e) {
  std::uint8_t power = 1;
  for (std::uint64_t i = 0; i < e; ++i) power = voks_test::compositeMulSlow(power, c);
  return power;
}

// The degree-8 binary polynomial with root alpha: alpha has degree 8 over
// GF(2), so exactly one monic polynomial of degree 8 vanishes there.
std::uint64_t minimalPolynomial(std::uint64_t alpha, std::uint64_t mask) {
  // Bit 8 is set in every candidate, so the search covers exactly the monic polynomials of degree
  // 8, and the 0 returned after it cannot be mistaken for one.
  for (std::uint64_t f = 0x100; f < 0x200; ++f) {
    std::uint64_t value = 0;
    // Horner's rule from the top coefficient down: multiply by alpha, then add bit i of f.
    for (int i = 8; i >= 0; --i) value = voks_test::binaryMulMod(value, alpha, mask) ^ ((f >> i) & 1);
    if (value == 0) return f;
  }
  return 0;
}

bool isCompositeRoot(std::uint8_t c, std::uint64_t f) {
  std::uint8_t value = 0;
  for (int i = 8; i >= 0; --i) value = voks_test::compositeMulSlow(value, c) ^ static_cast<std::uint8_t>((f >> i) & 1);
  return value == 0;
}

// The mask must be irreducible: otherwise no element has order 255 and the search for alpha has no
// end.
GeneratedRow generateRow(std::uint64_t mask) {
  // The zeroed beta is where its search starts.
  GeneratedRow row{};
  row.alpha = 2;
  while (voks_test::binaryOrder(row.alpha, mask) != 255) ++row.alpha;
  // This polynomial has eight conjugate roots in the composite field, each giving a valid
  // isomorphism; taking the smallest makes the row unique.
  const std::uint64_t f = minimalPolynomial(row.alpha, mask);
  while (!isCompositeRoot(row.beta, f)) ++row.beta;
  for (std::size_t j = 0; j < 8; ++j) {
    std::uint64_t power = 1, log = 0;
    // Finds the logarithm of x^j to base alpha by stepping through the powers, which reach every
    // non-zero byte. For 0x11B and j = 1, 3^25 = 2, so phi(x) is beta^25 = 0x2C.
    for (; power != (std::uint64_t{1} << j); ++log) power = voks_test::binaryMulMod(power, row.alpha, mask);
    row.phi[j] = compositePow(row.beta, log);
  }
  return row;
}

// phi is linear over GF(2), so the image of a byte is the XOR of the images of its set bits.
std::uint8_t phiByBits(const std::array<std::uint8_t, 8>& phi, unsigned a) {
  std::uint8_t image = 0;
  for (std::size_t j = 0; j < 8; ++j)
    if (((a >> j) & 1) != 0) image ^= phi[j];
  return image;
}

bool isAligned16(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

TEST(Gf256Catalog, TheRuleGivesTheTabledRows) {
  for (const TabledRow& tabled : kTabledRows) {
    // The trace prints the mask in decimal: 0x11B appears as 283.
    SCOPED_TRACE(tabled.mask);
    const GeneratedRow row = generateRow(tabled.mask);
    EXPECT_EQ(row.alpha, tabled.alpha);
    EXPECT_EQ(row.beta, tabled.beta);
    EXPECT_EQ(row.phi, tabled.phi);
    EXPECT_EQ(voks_test::binaryOrder(2, tabled.mask) == 255, tabled.primitive);
  }
}

TEST(Gf256Catalog, EveryRowMapsItsFieldOntoTheCompositeTables) {
  for (const TabledRow& tabled : kTabledRows) {
    SCOPED_TRACE(tabled.mask);
    const voks::Gf256CatalogRow* row = voks::gf256FindCatalogRow(tabled.mask);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->generator, tabled.mask);
    ASSERT_TRUE(isAligned16(row->toComposite));
    ASSERT_TRUE(isAligned16(row->compositeExp));
    // Each of the eight basis images fills 16 consecutive bytes, so byte 35 holds phi[2].
    for (std::size_t i = 0; i < 128; ++i) ASSERT_EQ(row->toComposite[i], tabled.phi[i / 16]) << i;
    EXPECT_EQ(row->compositeExp[1], tabled.beta);

    const voks_test::Field field(tabled.mask);
    const std::uint8_t* expTable = field.get()->expTable;
    const std::uint8_t* logTable = field.get()->logTable;
    // The logarithms below agree only if the context's tables use the same generator, so a
    // mismatch stops the test here.
    ASSERT_EQ(field.get()->primitive, tabled.alpha);
    // Zero has no logarithm, so the loop starts at 1; entry 0 is compared separately.
    for (unsigned a = 1; a < 256; ++a) ASSERT_EQ(row->compositeLog[phiByBits(tabled.phi, a)], logTable[a]) << a;
    for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(row->compositeExp[i], phiByBits(tabled.phi, expTable[i])) << i;
    // The same conventions as a field context's tables: exp[255] = 1, log[0] = 255.
    EXPECT_EQ(row->compositeExp[255], expTable[255]);
    EXPECT_EQ(row->compositeLog[0], logTable[0]);
    // phi and its inverse, nibble by nibble: a = images[a0] ^ images[16 + a1].
    ASSERT_TRUE(isAligned16(row->nibbleImages));
    for (unsigned a = 0; a < 256; ++a) {
      const std::uint8_t phiOfA = phiByBits(tabled.phi, a);
      // For 0x11D and a = 0x12 this is 0x2D ^ 0x37 = 0x1A.
      ASSERT_EQ(row->nibbleImages[a & 15] ^ row->nibbleImages[16 + (a >> 4)], phiOfA) << a;
      // The second half of the table goes back: 0x1A reads entries 32 + 10 and 48 + 1, whose XOR
      // must be 0x12.
      ASSERT_EQ(row->nibbleImages[32 + (phiOfA & 15)] ^ row->nibbleImages[48 + (phiOfA >> 4)], a) << a;
    }
  }
  // Every tabled mask was found above, so equal sizes leave no room for an unlisted row.
  EXPECT_EQ(voks::gf256Catalog.size(), std::size(kTabledRows));
}

TEST(Gf256Catalog, FindsOnlyItsOwnMasks) {
  EXPECT_NE(voks::gf256FindCatalogRow(0x11D), voks::gf256FindCatalogRow(0x12D));
  // The misses include masks of degree below 8 and above it, 0x11D without its constant term, and
  // 0x11D shifted up by eight bits.
  for (std::uint32_t mask : {0x0u, 0x89u, 0xFFu, 0x11Cu, 0x100u, 0x200u, 0x11D00u})
    EXPECT_EQ(voks::gf256FindCatalogRow(mask), nullptr) << mask;
}

}  // namespace
