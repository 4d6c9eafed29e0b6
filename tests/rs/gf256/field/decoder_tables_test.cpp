// The tables of a decoder context: the multiplier forms of the first powers
// of beta, the code's generator, the roots' cosets and the multiplier forms
// of the composite images of the roots, written exactly into their areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rs/gf256/composite_reference.hpp"
#include "gf/gf_context.hpp"
#include "rs/gf256/field/composite_product_field.hpp"
#include "rs/gf256/field/gf256_decoder_tables.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "support/fields.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kGuard = 32;

// (x + r_0) ... (x + r_(p-1)), lowest power first.
Bytes generatorSlow(const voks_test::Field& field, const Bytes& roots, std::size_t parity) {
  Bytes g{1};
  for (std::size_t i = 0; i < parity; ++i) {
    Bytes next(g.size() + 1, 0);
    for (std::size_t j = 0; j < g.size(); ++j) {
      next[j + 1] ^= g[j];
      next[j] ^= field.mul(g[j], roots[i]);
    }
    g = next;
  }
  return g;
}

// x^e mod g for the monic g, p = deg g coefficients, lowest power first.
Bytes powerModSlow(const voks_test::Field& field, const Bytes& g, std::size_t e) {
  const std::size_t p = g.size() - 1;
  Bytes r(p, 0);
  r[0] = 1;  // x^0, then times x e times
  for (std::size_t i = 0; i < e; ++i) {
    const std::uint8_t top = r[p - 1];
    for (std::size_t j = p - 1; j > 0; --j) r[j] = static_cast<std::uint8_t>(r[j - 1] ^ field.mul(top, g[j]));
    r[0] = field.mul(top, g[0]);
  }
  return r;
}

// The binary polynomial of least degree with z as a root, by trying them.
std::uint32_t minimalPolynomialSlow(const voks_test::Field& field, std::uint8_t z) {
  for (std::uint32_t mask = 2;; ++mask) {
    std::uint8_t value = 0;
    for (int i = 8; i >= 0; --i) value = static_cast<std::uint8_t>(field.mul(value, z) ^ ((mask >> i) & 1));
    if (value == 0) return mask;
  }
}

// Up to 32 roots, their cosets: roots with one minimal polynomial share one,
// numbered in order of first root, each with its polynomial's index.
void expectCosets(std::uint8_t* cosets, const voks_test::Field& field, const Bytes& roots, std::int32_t parity) {
  if (parity > voks::kRootCosetRoots) return;
  std::vector<std::uint32_t> masks;
  for (std::size_t j = 0; j < static_cast<std::size_t>(parity); ++j) {
    const std::uint32_t mask = minimalPolynomialSlow(field, roots[j]);
    const auto slot = static_cast<std::size_t>(std::find(masks.begin(), masks.end(), mask) - masks.begin());
    if (slot == masks.size()) masks.push_back(mask);
    cosets[voks::kCosetOfRootAt + j] = static_cast<std::uint8_t>(slot);
  }
  for (std::size_t c = 0; c < masks.size(); ++c)
    for (std::int32_t i = 0; i < voks::kMinimalPolynomialCount; ++i)
      if (voks::minimalPolynomialMask(i) == masks[c]) cosets[voks::kCosetPolynomialAt + c] = static_cast<std::uint8_t>(i);
  cosets[voks::kCosetCountAt] = static_cast<std::uint8_t>(masks.size());
}

TEST(Gf256DecoderTables, HoldTheFormsOfBetaTheGeneratorAndTheFormsOfTheRoots) {
  struct Case {
    std::uint32_t mask;
    std::uint8_t firstRoot;
    std::int32_t parity;
  };
  for (const Case& c : {Case{0x11D, 1, 32}, Case{0x11B, 3, 10}, Case{0x17B, 0xA7, 16}, Case{0x1F5, 0x80, 254}}) {
    SCOPED_TRACE(c.mask);
    const voks_test::Field field(c.mask);
    const GFContext_8u& gf = *field.get();
    const std::uint8_t* logTable = gf.logTable;
    const voks::Gf256CatalogRow& row = *voks::gf256FindCatalogRow(c.mask);
    const auto aligned = static_cast<std::size_t>((c.parity + 15) & ~15);

    Bytes roots(aligned, 0), images(aligned, 0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.parity); ++i) {
      roots[i] = i == 0 ? c.firstRoot : field.mul(roots[i - 1], gf.primitive);
      images[i] = row.compositeExp[logTable[roots[i]]];
    }
    const Bytes powerForms = voks_test::multiplierFormsSlow(Bytes(row.compositeExp, row.compositeExp + 16));
    const Bytes generator = generatorSlow(field, roots, static_cast<std::size_t>(c.parity));
    const Bytes rootForms = voks_test::multiplierFormsSlow(images);

    // root table | power multipliers | root multipliers, as in a context
    std::vector<std::uint8_t> storage(2 * kGuard + 16 + 5 * aligned + 1024, 0x5A);
    std::uint8_t* start = storage.data() + kGuard;
    start += (16 - reinterpret_cast<std::uintptr_t>(start) % 16) % 16;
    std::copy(roots.begin(), roots.end(), start);
    std::vector<std::uint8_t> expected = storage;
    const auto at = static_cast<std::size_t>(start - storage.data());
    std::copy(powerForms.begin(), powerForms.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + aligned));
    std::copy(generator.begin(), generator.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + aligned + 64));
    // Up to 32 parity symbols, from byte 320: row s (32 bytes) the composite
    // images of x^(p + 15 - s) mod g, highest power first; up to 16, their
    // 16 low nibbles, then their 16 high nibbles.
    std::uint8_t* area = expected.data() + at + aligned;
    const auto phi = [&row](std::uint8_t v) {
      return static_cast<std::uint8_t>(row.nibbleImages[v & 15] ^ row.nibbleImages[16 + (v >> 4)]);
    };
    if (c.parity <= 32) {
      const auto p = static_cast<std::size_t>(c.parity);
      for (std::size_t s = 0; s < 16; ++s) {
        const Bytes power = powerModSlow(field, generator, p + 15 - s);
        for (std::size_t u = 0; u < 32; ++u) {
          const std::uint8_t image = u < p ? phi(power[p - 1 - u]) : 0;
          if (p > 16) {
            area[320 + 32 * s + u] = image;
          } else if (u < 16) {
            area[320 + 32 * s + u] = image & 15;
            area[320 + 32 * s + 16 + u] = static_cast<std::uint8_t>(image >> 4);
          }
        }
      }
    }
    // From byte 832 the row's nibble images.
    std::copy(row.nibbleImages, row.nibbleImages + 64, area + 832);
    // From byte 896 the roots' cosets, zero where there are none.
    std::fill(area + 896, area + 896 + voks::kRootCosetBytes, 0);
    expectCosets(area + 896, field, roots, c.parity);
    std::copy(rootForms.begin(), rootForms.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + aligned + 1024));

    voks::gf256PrepareDecoderTables(row, gf, start, c.parity, start + aligned, start + aligned + 1024);
    // Beside the cosets, the matrix of psi phi: what it makes of every byte.
    std::uint8_t* matrixBytes = start + aligned + 896 + voks::kFieldToProductAt;
    std::uint64_t matrix;
    std::memcpy(&matrix, matrixBytes, sizeof matrix);
    for (int x = 0; x < 256; ++x)
      ASSERT_EQ(voks_test::affineProductSlow(matrix, static_cast<std::uint8_t>(x)),
                voks_test::affineProductSlow(voks::compositeToProductMatrix, phi(static_cast<std::uint8_t>(x))));
    std::copy(matrixBytes, matrixBytes + 8, area + 896 + voks::kFieldToProductAt);
    EXPECT_EQ(storage, expected);
  }
}

}  // namespace
