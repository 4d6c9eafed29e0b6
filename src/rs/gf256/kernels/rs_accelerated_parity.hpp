// The division by the generator of a code over a catalogued GF(256) field,
// by the kernels of a CPU level: the encoder's parity, and the decoder's
// remainder of a received word.
#pragma once

#include <cstdint>

#include "frame/cpu_level.hpp"
#include "poly/poly_object.hpp"

namespace voks {

// As rsParityOf (rs/kernels/rs_parity_register.hpp), for a generator over a
// catalogued field, with the division of the level's kernel table: the same
// bytes at every level. nibbleImages: the 64 bytes of the field's catalogue
// row (Gf256CatalogRow::nibbleImages). powers: null, or the generator's
// powers ready-made (see CompositeParityCode in composite_parity.hpp).
void rsAcceleratedParityOf(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                           const PolyGF_8u& generator, const std::uint8_t* nibbleImages, CpuLevel level,
                           const std::uint8_t* powers = nullptr);

}  // namespace voks
