// The encoder's parity over a catalogued GF(256) field, computed on
// composite bytes with the vector kernels of composite_parity.hpp.
#pragma once

#include <cstdint>

#include "frame/cpu_level.hpp"
#include "poly/poly_object.hpp"

namespace voks {

// As rsParityOf (rs/encode/rs_parity_register.hpp), for a generator over a
// catalogued field, at a CPU level: the same bytes. The scalar level is the
// shift register itself. nibbleImages: the 64 bytes of the field's
// catalogue row (Gf256CatalogRow::nibbleImages). powers: null, or the
// generator's powers ready-made (see CompositeParityCode in
// composite_parity.hpp).
void rsAcceleratedParityOf(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                           const PolyGF_8u& generator, const std::uint8_t* nibbleImages, CpuLevel level,
                           const std::uint8_t* powers = nullptr);

}  // namespace voks
