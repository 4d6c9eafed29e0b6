#include "rs/gf256/field/gf256_decoder_tables.hpp"

#include <cstring>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/field/composite_arithmetic.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_parity.hpp"

namespace voks {
namespace {

static_assert(kParityPowersAt + kStoredParityPowerBytes == kNibbleImagesAt);
static_assert(kRootCosetsAt + kRootCosetBytes <= kPowerMultiplierBytes);

// g := the product of (x + root) over the p roots, one linear factor at a time.
void buildGenerator(std::uint8_t* g, const GFContext_8u& field, const std::uint8_t* roots, std::int32_t parity) {
  PolyGF_8u generator = polyView(&field, g, parity + 1, 0);
  g[0] = 1;
  for (std::int32_t i = 0; i < parity; ++i) polyMulLinearKernel(generator, roots[i], 1);
}

// Row s := x^(p + 15 - s) mod g on composite bytes, highest power first:
// row 15 is g below its top, and each row up from it the one below moved up
// by a coefficient, its top one folded back in by g.
void buildParityPowers(std::uint8_t* rows, const Gf256CatalogRow& row, const std::uint8_t* g, std::int32_t parity) {
  const auto phi = [&row](std::uint8_t c) {
    return static_cast<std::uint8_t>(row.nibbleImages[c & 15u] ^ row.nibbleImages[16 + (c >> 4)]);
  };
  std::uint8_t top[kStoredParityPowersMax] = {};
  for (std::int32_t u = 0; u < parity; ++u) top[u] = phi(g[parity - 1 - u]);
  std::memset(rows, 0, kStoredParityPowerBytes);
  std::memcpy(rows + 15 * kStoredParityPowersMax, top, static_cast<std::size_t>(parity));
  for (int s = 14; s >= 0; --s) {
    const std::uint8_t* below = rows + (s + 1) * kStoredParityPowersMax;
    std::uint8_t* power = rows + s * kStoredParityPowersMax;
    for (std::int32_t u = 0; u < parity; ++u)
      power[u] = static_cast<std::uint8_t>((u + 1 < parity ? below[u + 1] : 0) ^ compositeMul(below[0], top[u]));
  }
}

// Up to 16 coefficients the rows go into the nibble form that the block
// steps read, so that no call converts them: the 16 low nibbles of a row,
// then its 16 high nibbles.
void splitParityPowerNibbles(std::uint8_t* rows) {
  for (int s = 0; s < 16; ++s) {
    std::uint8_t* row = rows + s * kStoredParityPowersMax;
    for (int u = 0; u < 16; ++u) {
      row[16 + u] = static_cast<std::uint8_t>(row[u] >> 4);
      row[u] &= 15u;
    }
  }
}

}  // namespace

const std::uint8_t* gf256DecoderParityPowers(const std::uint8_t* powerMultipliers, std::int32_t parity) {
  return parity <= kStoredParityPowersMax ? powerMultipliers + kParityPowersAt : nullptr;
}

void gf256PrepareDecoderTables(const Gf256CatalogRow& row, const GFContext_8u& field, const std::uint8_t* rootTable,
                               std::int32_t parity, std::uint8_t* powerMultipliers, std::uint8_t* rootMultipliers) {
  const CompositeKernels& kernels = compositeKernels();
  const std::int32_t alignedParity = rsAlign16(parity);
  kernels.compositeMultiplierForm(powerMultipliers, row.compositeExp, 16);
  buildGenerator(powerMultipliers + kPowerFormBytes, field, rootTable, parity);
  if (parity <= kStoredParityPowersMax)
    buildParityPowers(powerMultipliers + kParityPowersAt, row, powerMultipliers + kPowerFormBytes, parity);
  if (parity <= kStoredPowerNibblesMax) splitParityPowerNibbles(powerMultipliers + kParityPowersAt);
  std::memcpy(powerMultipliers + kNibbleImagesAt, row.nibbleImages, kNibbleImageBytes);
  buildRootCosets(powerMultipliers + kRootCosetsAt, field, row.nibbleImages, rootTable, parity);
  std::uint8_t* images = rootMultipliers + 3 * alignedParity;
  kernels.compositeConvert(images, rootTable, alignedParity, row.toComposite);
  kernels.compositeMultiplierForm(rootMultipliers, images, alignedParity);
}

}  // namespace voks
