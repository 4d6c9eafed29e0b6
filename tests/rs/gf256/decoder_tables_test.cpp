// The tables of a decoder context: the multiplier forms of the first powers
// of beta, the code's generator and the multiplier forms of the composite
// images of the roots, written exactly into their areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "composite_reference.hpp"
#include "gf/gf_context.hpp"
#include "rs/gf256/gf256_decoder_tables.hpp"
#include "support/fields.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Untouched margin on either side of the tables; the final comparison covers it too.
constexpr std::size_t kGuard = 32;

// (x + r_0) ... (x + r_(p-1)), lowest power first.
Bytes generatorSlow(const voks_test::Field& field, const Bytes& roots, std::size_t parity) {
  // Each round multiplies g by (x + r): the x part moves a coefficient up one place, the r part
  // stays. Roots 1 and 2 give {1}, {1, 1}, then {2, 3, 1}.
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

TEST(Gf256DecoderTables, HoldTheFormsOfBetaTheGeneratorAndTheFormsOfTheRoots) {
  struct Case {
    std::uint32_t mask;
    std::uint8_t firstRoot;
    std::int32_t parity;
  };
  // Parities 10 and 254 end inside a group of 16, while 32 and 16 fill theirs.
  for (const Case& c : {Case{0x11D, 1, 32}, Case{0x11B, 3, 10}, Case{0x17B, 0xA7, 16}, Case{0x1F5, 0x80, 254}}) {
    SCOPED_TRACE(c.mask);
    const voks_test::Field field(c.mask);
    const GFContext_8u& gf = *field.get();
    const std::uint8_t* logTable = gf.logTable;
    const voks::Gf256CatalogRow& row = *voks::gf256FindCatalogRow(c.mask);
    // Rounded up to whole groups of 16, as multiplierFormsSlow needs: 10 becomes 16, 254 becomes
    // 256.
    const auto aligned = static_cast<std::size_t>((c.parity + 15) & ~15);

    // Entries past the parity stay zero, so their expected forms are 0xC0 in all four parts.
    Bytes roots(aligned, 0), images(aligned, 0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.parity); ++i) {
      roots[i] = i == 0 ? c.firstRoot : field.mul(roots[i - 1], gf.primitive);
      // The same exponent in both tables carries a root to its composite image; roots are nonzero,
      // so the logarithm exists.
      images[i] = row.compositeExp[logTable[roots[i]]];
    }
    const Bytes powerForms = voks_test::multiplierFormsSlow(Bytes(row.compositeExp, row.compositeExp + 16));
    const Bytes generator = generatorSlow(field, roots, static_cast<std::size_t>(c.parity));
    const Bytes rootForms = voks_test::multiplierFormsSlow(images);

    // root table | power multipliers | root multipliers, as in a context
    std::vector<std::uint8_t> storage(2 * kGuard + 16 + 5 * aligned + 1024, 0x5A);
    std::uint8_t* start = storage.data() + kGuard;
    // The outer remainder keeps an already aligned start in place instead of moving it 16 bytes.
    start += (16 - reinterpret_cast<std::uintptr_t>(start) % 16) % 16;
    std::copy(roots.begin(), roots.end(), start);
    // Copied once the roots are in place and before the call, so bytes not overwritten below must
    // keep their value, the root table included.
    std::vector<std::uint8_t> expected = storage;
    const auto at = static_cast<std::size_t>(start - storage.data());
    std::copy(powerForms.begin(), powerForms.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + aligned));
    // The 16 power forms fill 64 bytes; the generator follows with parity + 1 coefficients, at
    // most 255.
    std::copy(generator.begin(), generator.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + aligned + 64));
    std::copy(rootForms.begin(), rootForms.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + aligned + 1024));

    voks::gf256PrepareDecoderTables(row, gf, start, c.parity, start + aligned, start + aligned + 1024);
    EXPECT_EQ(storage, expected);
  }
}

}  // namespace
