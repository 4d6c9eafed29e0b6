/*
 * Groups a code's roots by their minimal polynomial over GF(2) and supplies, for each such
 * polynomial, matrices that multiply by powers of x modulo it. The sorted mask table ties the two
 * together: the shift matrices, minimalPolynomialMask and the polynomial numbers stored by
 * buildRootCosets all use its index. Masks and shifts depend on no field; the coset area is filled
 * at run time from the field's tables.
 */
#include "rs/gf256/field/root_cosets.hpp"

#include <algorithm>
#include <cstring>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/field/composite_product_field.hpp"

namespace voks {
namespace {

// p must not be 0, for which __builtin_clz is undefined; hence the zero test in binaryMod.
constexpr int degreeOf(std::uint32_t p) { return 31 - __builtin_clz(p); }

// The remainder of a by b, binary polynomials as masks (b nonzero).
constexpr std::uint32_t binaryMod(std::uint32_t a, std::uint32_t b) {
  while (a != 0 && degreeOf(a) >= degreeOf(b)) a ^= b << (degreeOf(a) - degreeOf(b));
  return a;
}

constexpr bool binaryIrreducible(std::uint32_t p) {
  for (std::uint32_t d = 2; degreeOf(d) <= degreeOf(p) / 2; ++d)
    if (binaryMod(p, d) == 0) return false;
  return true;
}

// Starting at 3 leaves out x, the minimal polynomial of 0. The masks come out ascending (3, 7,
// 0x13, ...), which the binary search in buildRootCosets needs, and a wrong count stops
// compilation at the throw.
constexpr std::array<std::uint32_t, kMinimalPolynomialCount> kMinimalPolynomialMasks = [] {
  std::array<std::uint32_t, kMinimalPolynomialCount> masks{};
  std::size_t found = 0;
  for (std::uint32_t p = 3; p < 0x200; ++p) {
    const int degree = degreeOf(p);
    if ((degree == 1 || degree == 2 || degree == 4 || degree == 8) && binaryIrreducible(p)) masks[found++] = p;
  }
  return found == masks.size() ? masks : throw "not the 35 minimal polynomials";
}();

// The matrix of the product by x^e modulo m: column j is x^(e + j) mod m.
constexpr std::uint64_t shiftMatrix(std::uint32_t m, int e) {
  std::uint32_t power = binaryMod(1, m);
  for (int i = 0; i < e; ++i) power = binaryMod(power << 1, m);
  // All eight columns are filled even when m has a lower degree, so the matrix also reduces a byte
  // not yet reduced modulo m.
  std::array<std::uint8_t, 8> columns{};
  for (auto& column : columns) {
    column = static_cast<std::uint8_t>(power);
    power = binaryMod(power << 1, m);
  }
  return affineMatrixOfColumns(columns);
}

constexpr std::array<RemainderShifts, kMinimalPolynomialCount> shiftsOfAll() {
  std::array<RemainderShifts, kMinimalPolynomialCount> shifts{};
  for (std::size_t i = 0; i < kMinimalPolynomialMasks.size(); ++i) {
    for (int l = 0; l < 8; ++l) {
      // Entry 0 multiplies by x^56 and entry 7 by x^0, which only reduces modulo m.
      shifts[i].byPower[l] = shiftMatrix(kMinimalPolynomialMasks[i], 8 * (7 - l));
      shifts[i].byPowerPast128[l] = shiftMatrix(kMinimalPolynomialMasks[i], 8 * (7 - l) + 128);
    }
    shifts[i].byX32 = shiftMatrix(kMinimalPolynomialMasks[i], 32);
    shifts[i].byX64 = shiftMatrix(kMinimalPolynomialMasks[i], 64);
  }
  return shifts;
}

// The minimal polynomial of a nonzero element: the product of x + c over
// its conjugates c, whose coefficients come out binary.
std::uint32_t minimalPolynomialOf(const GFContext_8u& field, std::uint8_t z) {
  std::uint8_t product[9] = {1};
  int degree = 0;
  // Doubling the logarithm steps through the conjugates until it returns to its start: 85, 170,
  // then 340 mod 255 = 85 gives degree 2. z must not be 0, whose logarithm 255 would never come
  // round again.
  std::uint32_t e = field.logTable[z];
  do {
    const std::uint8_t c = field.expTable[e];
    for (int i = ++degree; i > 0; --i)
      product[i] = static_cast<std::uint8_t>(product[i - 1] ^ gfMul(field, product[i], c));
    product[0] = gfMul(field, product[0], c);
    e = 2 * e % 255;
  } while (e != field.logTable[z]);
  std::uint32_t mask = 0;
  for (int i = 0; i <= degree; ++i) mask |= std::uint32_t{product[i]} << i;
  return mask;
}

// psi phi, column j the image of 2^j: phi's image of a low or a high nibble,
// then psi's.
std::uint64_t fieldToProductMatrix(const std::uint8_t* nibbleImages) {
  std::array<std::uint8_t, 8> columns{};
  for (unsigned j = 0; j < 8; ++j)
    columns[j] = affineImage(compositeToProductMatrix, j < 4 ? nibbleImages[1u << j] : nibbleImages[16 + (1u << (j - 4))]);
  return affineMatrixOfColumns(columns);
}

}  // namespace

alignas(64) const std::array<RemainderShifts, kMinimalPolynomialCount> remainderShifts = shiftsOfAll();

std::uint32_t minimalPolynomialMask(std::int32_t index) {
  return kMinimalPolynomialMasks[static_cast<std::size_t>(index)];
}

void buildRootCosets(std::uint8_t* cosets, const GFContext_8u& field, const std::uint8_t* nibbleImages,
                     const std::uint8_t* roots, std::int32_t count) {
  std::memset(cosets, 0, kRootCosetBytes);
  const std::uint64_t toProduct = fieldToProductMatrix(nibbleImages);
  std::memcpy(cosets + kFieldToProductAt, &toProduct, sizeof toProduct);
  // Leaving here keeps the matrix stored above and a coset count of 0 from the memset.
  if (count > kRootCosetRoots || std::find(roots, roots + count, 0) != roots + count) return;
  std::uint8_t groups = 0;
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint32_t mask = minimalPolynomialOf(field, roots[j]);
    // The search finds an exact match, since the minimal polynomial of a nonzero element is
    // irreducible and its degree divides 8.
    const auto index = static_cast<std::uint8_t>(
        std::lower_bound(kMinimalPolynomialMasks.begin(), kMinimalPolynomialMasks.end(), mask) -
        kMinimalPolynomialMasks.begin());
    const std::uint8_t* known = cosets + kCosetPolynomialAt;
    // Slots are numbered by first appearance: roots with logarithms 1, 2, 3 get slots 0, 0, 1, as
    // the first two are conjugates.
    const auto slot = static_cast<std::uint8_t>(std::find(known, known + groups, index) - known);
    if (slot == groups) cosets[kCosetPolynomialAt + groups++] = index;
    cosets[kCosetOfRootAt + j] = slot;
  }
  cosets[kCosetCountAt] = groups;
}

}  // namespace voks
