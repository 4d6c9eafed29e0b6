// The point tables that a decoder context over a catalogued field holds.
#pragma once

#include <cstdint>

#include "rs/gf256/gf256_catalog.hpp"

namespace voks {

// Fills powerMultipliers (1024 bytes) with the multiplier forms of
// compositeExp[0 .. 255], the powers of beta, and rootMultipliers (4 A
// bytes) with those of the composite images of rootTable[0 .. A - 1]. A, the
// aligned parity, is a positive multiple of 16; all three tables start on a
// multiple of 16. The images are written into the last A bytes of the
// root-multiplier area and expanded there in place.
void gf256PrepareDecoderTables(const Gf256CatalogRow& row, const std::uint8_t* rootTable, std::int32_t alignedParity,
                               std::uint8_t* powerMultipliers, std::uint8_t* rootMultipliers);

}  // namespace voks
