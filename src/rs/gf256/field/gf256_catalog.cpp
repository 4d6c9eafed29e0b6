// The catalogue is computed by the compiler, one row per constant
// evaluation: the generator masks by trial division, then for each mask
// alpha, its minimal polynomial, beta, the powers of beta and phi.
#include "rs/gf256/field/gf256_catalog.hpp"

#include <algorithm>
#include <utility>

#include "rs/gf256/field/composite_arithmetic.hpp"

namespace voks {
namespace {

constexpr int binaryDegree(std::uint32_t p) {
  int d = -1;
  for (; p != 0; p >>= 1) ++d;
  return d;
}

constexpr std::uint32_t binaryRemainder(std::uint32_t a, std::uint32_t b) {
  const int db = binaryDegree(b);
  for (int da = binaryDegree(a); da >= db; da = binaryDegree(a)) a ^= b << (da - db);
  return a;
}

// No factor of degree 1 to 4.
constexpr bool isIrreducibleOfDegree8(std::uint32_t mask) {
  for (std::uint32_t divisor = 2; divisor < 32; ++divisor)
    if (binaryRemainder(mask, divisor) == 0) return false;
  return true;
}

constexpr std::array<std::uint32_t, kGf256CatalogRowCount> irreducibleDegree8Masks() {
  std::array<std::uint32_t, kGf256CatalogRowCount> masks{};
  std::size_t count = 0;
  for (std::uint32_t mask = 0x101; mask < 0x200; mask += 2)  // a constant term is needed
    if (isIrreducibleOfDegree8(mask)) masks[count++] = mask;
  return masks;
}

constexpr std::array<std::uint32_t, kGf256CatalogRowCount> kGeneratorMasks = irreducibleDegree8Masks();

// a b modulo the mask.
constexpr std::uint8_t fieldMul(std::uint8_t a, std::uint8_t b, std::uint32_t mask) {
  std::uint32_t product = 0;
  std::uint32_t shifted = a;
  for (int i = 0; i < 8; ++i, shifted <<= 1) {
    if ((shifted & 0x100) != 0) shifted ^= mask;
    if (((b >> i) & 1) != 0) product ^= shifted;
  }
  return static_cast<std::uint8_t>(product);
}

constexpr bool generatesTheGroup(std::uint8_t a, std::uint32_t mask) {
  std::uint8_t power = a;
  int order = 1;
  for (; power != 1; ++order) power = fieldMul(power, a, mask);
  return order == 255;
}

constexpr std::uint8_t smallestPrimitiveElement(std::uint32_t mask) {
  std::uint8_t a = 2;
  while (!generatesTheGroup(a, mask)) ++a;
  return a;
}

// The product of (X + c) over the conjugates c = alpha^(2^i): a binary
// polynomial of degree 8, returned as a mask.
constexpr std::uint32_t minimalPolynomialMask(std::uint8_t alpha, std::uint32_t mask) {
  std::array<std::uint8_t, 9> coeffs{1};
  std::uint8_t conjugate = alpha;
  for (std::size_t degree = 0; degree < 8; ++degree) {
    for (std::size_t i = degree + 1; i >= 1; --i) coeffs[i] = coeffs[i - 1] ^ fieldMul(conjugate, coeffs[i], mask);
    coeffs[0] = fieldMul(conjugate, coeffs[0], mask);
    conjugate = fieldMul(conjugate, conjugate, mask);
  }
  std::uint32_t binary = 0;
  for (std::size_t i = 0; i <= 8; ++i) binary |= std::uint32_t{coeffs[i]} << i;
  return binary;
}

constexpr bool isCompositeRoot(std::uint8_t c, std::uint32_t binaryPolynomial) {
  std::uint8_t value = 0;
  for (int i = 8; i >= 0; --i) value = compositeMul(value, c) ^ static_cast<std::uint8_t>((binaryPolynomial >> i) & 1);
  return value == 0;
}

constexpr std::uint8_t smallestCompositeRoot(std::uint32_t binaryPolynomial) {
  std::uint8_t c = 0;
  while (!isCompositeRoot(c, binaryPolynomial)) ++c;
  return c;
}

struct RowTables {
  alignas(16) std::array<std::uint8_t, 128> toComposite{};
  alignas(16) std::array<std::uint8_t, 256> compositeExp{};
  alignas(16) std::array<std::uint8_t, 256> compositeLog{};
  alignas(16) std::array<std::uint8_t, 64> nibbleImages{};
};

// The images of the 16 values of a low nibble, then of a high nibble, under
// the linear map given by its images of the eight single bits.
constexpr void nibbleImagesOf(std::uint8_t* images, const std::array<std::uint8_t, 8>& bitImages) {
  for (std::size_t v = 0; v < 16; ++v)
    for (std::size_t j = 0; j < 4; ++j)
      if (((v >> j) & 1) != 0) {
        images[v] ^= bitImages[j];
        images[16 + v] ^= bitImages[j + 4];
      }
}

constexpr RowTables makeRowTables(std::uint32_t mask) {
  const std::uint8_t alpha = smallestPrimitiveElement(mask);
  const std::uint8_t beta = smallestCompositeRoot(minimalPolynomialMask(alpha, mask));
  RowTables row;
  std::array<std::uint8_t, 256> fieldLog{}, fieldExp{};
  std::uint8_t fieldPower = 1;
  std::uint8_t compositePower = 1;
  for (std::size_t i = 0; i < 256; ++i) {
    row.compositeExp[i] = compositePower;
    if (i < 255) {
      row.compositeLog[compositePower] = static_cast<std::uint8_t>(i);
      fieldLog[fieldPower] = static_cast<std::uint8_t>(i);
      fieldExp[i] = fieldPower;
    }
    compositePower = compositeMul(compositePower, beta);
    fieldPower = fieldMul(fieldPower, alpha, mask);
  }
  row.compositeLog[0] = 0xFF;
  std::array<std::uint8_t, 8> images{}, inverseImages{};
  for (std::size_t j = 0; j < 8; ++j) {
    images[j] = row.compositeExp[fieldLog[std::size_t{1} << j]];
    inverseImages[j] = fieldExp[row.compositeLog[std::size_t{1} << j]];
    for (std::size_t lane = 0; lane < 16; ++lane) row.toComposite[16 * j + lane] = images[j];
  }
  nibbleImagesOf(row.nibbleImages.data(), images);
  nibbleImagesOf(row.nibbleImages.data() + 32, inverseImages);
  return row;
}

template <std::size_t I>
constexpr RowTables kRowTables = makeRowTables(kGeneratorMasks[I]);

template <std::size_t... I>
constexpr std::array<Gf256CatalogRow, kGf256CatalogRowCount> makeCatalog(std::index_sequence<I...>) {
  return {{{kGeneratorMasks[I], kRowTables<I>.toComposite.data(), kRowTables<I>.compositeExp.data(),
            kRowTables<I>.compositeLog.data(), kRowTables<I>.nibbleImages.data()}...}};
}

}  // namespace

constexpr std::array<Gf256CatalogRow, kGf256CatalogRowCount> gf256Catalog =
    makeCatalog(std::make_index_sequence<kGf256CatalogRowCount>{});

const Gf256CatalogRow* gf256FindCatalogRow(std::uint32_t generatorMask) {
  // Rows are sorted by mask; every encoding and decoding call looks one up.
  const auto* row = std::lower_bound(gf256Catalog.begin(), gf256Catalog.end(), generatorMask,
                                     [](const Gf256CatalogRow& r, std::uint32_t mask) { return r.generator < mask; });
  return row != gf256Catalog.end() && row->generator == generatorMask ? row : nullptr;
}

}  // namespace voks
