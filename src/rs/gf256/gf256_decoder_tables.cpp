#include "rs/gf256/gf256_decoder_tables.hpp"

#include "rs/gf256/composite_kernels.hpp"

namespace voks {

void gf256PrepareDecoderTables(const Gf256CatalogRow& row, const std::uint8_t* rootTable, std::int32_t alignedParity,
                               std::uint8_t* powerMultipliers, std::uint8_t* rootMultipliers) {
  const CompositeKernels& kernels = compositeKernels();
  kernels.compositeMultiplierForm(powerMultipliers, row.compositeExp, 256);
  std::uint8_t* images = rootMultipliers + 3 * alignedParity;
  kernels.compositeConvert(images, rootTable, alignedParity, row.toComposite);
  kernels.compositeMultiplierForm(rootMultipliers, images, alignedParity);
}

}  // namespace voks
