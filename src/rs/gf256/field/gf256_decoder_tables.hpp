// The point tables that a decoder context over a catalogued field holds.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"

namespace voks {

// Where the power-multiplier area (1024 bytes) keeps what: the multiplier
// forms of beta^0 .. beta^15 (one group); from byte 64 the code's generator
// polynomial g(x) = (x + root_0) ... (x + root_(p-1)) in the field's own
// bytes, g_0 .. g_p, lowest power first; from byte 320, for p <= 32, the
// powers x^(p + 15 - s) mod g that the parity kernels take ready-made (see
// composite_parity.hpp); from byte 832 the catalogue row's 64 bytes of
// nibble images, so that a call needs no look-up; from byte 896 the roots'
// cosets (root_cosets.hpp); the rest is not used.
inline constexpr std::int32_t kPowerFormBytes = 64;
inline constexpr std::int32_t kParityPowersAt = kPowerFormBytes + 256;
inline constexpr std::int32_t kNibbleImagesAt = kParityPowersAt + 512;
inline constexpr std::int32_t kNibbleImageBytes = 64;
inline constexpr std::int32_t kRootCosetsAt = kNibbleImagesAt + kNibbleImageBytes;
inline const std::uint8_t* gf256DecoderGenerator(const std::uint8_t* powerMultipliers) {
  return powerMultipliers + kPowerFormBytes;
}
inline const std::uint8_t* gf256DecoderNibbleImages(const std::uint8_t* powerMultipliers) {
  return powerMultipliers + kNibbleImagesAt;
}
inline const std::uint8_t* gf256DecoderRootCosets(const std::uint8_t* powerMultipliers) {
  return powerMultipliers + kRootCosetsAt;
}
// Null when p > 32.
const std::uint8_t* gf256DecoderParityPowers(const std::uint8_t* powerMultipliers, std::int32_t parity);

// Fills the power-multiplier area as above and rootMultipliers (4 A bytes)
// with the multiplier forms of the composite images of rootTable[0 .. A -
// 1]. A, the aligned parity, is a positive multiple of 16; all three tables
// start on a multiple of 16. The images are written into the last A bytes of
// the root-multiplier area and expanded there in place.
void gf256PrepareDecoderTables(const Gf256CatalogRow& row, const GFContext_8u& field, const std::uint8_t* rootTable,
                               std::int32_t parity, std::uint8_t* powerMultipliers, std::uint8_t* rootMultipliers);

}  // namespace voks
