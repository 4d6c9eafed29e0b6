/*
 * Fills a decoder's point tables and appends the code's generator polynomial to the power table.
 * The generator is multiplied out in the field's own bytes, whereas the roots pass through the
 * composite representation before being expanded.
 */
#include "rs/gf256/gf256_decoder_tables.hpp"

#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/composite_kernels.hpp"

namespace voks {
namespace {

// g := the product of (x + root) over the p roots, one linear factor at a time.
void buildGenerator(std::uint8_t* g, const GFContext_8u& field, const std::uint8_t* roots, std::int32_t parity) {
  g[0] = 1;
  for (std::int32_t i = 0; i < parity; ++i) {
    g[i + 1] = g[i];
    // Descending j keeps g[j - 1] at its value from the previous round. Roots a, b give {a, 1},
    // then {ab, a ^ b, 1}.
    for (std::int32_t j = i; j > 0; --j) g[j] = static_cast<std::uint8_t>(g[j - 1] ^ gfMul(field, g[j], roots[i]));
    g[0] = gfMul(field, g[0], roots[i]);
  }
}

}  // namespace

void gf256PrepareDecoderTables(const Gf256CatalogRow& row, const GFContext_8u& field, const std::uint8_t* rootTable,
                               std::int32_t parity, std::uint8_t* powerMultipliers, std::uint8_t* rootMultipliers) {
  const CompositeKernels& kernels = compositeKernels();
  const std::int32_t alignedParity = rsAlign16(parity);
  kernels.compositeMultiplierForm(powerMultipliers, row.compositeExp, 16);
  buildGenerator(powerMultipliers + kPowerFormBytes, field, rootTable, parity);
  std::uint8_t* images = rootMultipliers + 3 * alignedParity;
  // Converts the aligned length, so rootTable must be readable past its parity roots.
  kernels.compositeConvert(images, rootTable, alignedParity, row.toComposite);
  kernels.compositeMultiplierForm(rootMultipliers, images, alignedParity);
}

}  // namespace voks
