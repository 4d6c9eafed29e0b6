// The portable twin of the levels' compositeCosetSyndromes, which the
// levels without a form of their own name in their tables.
#pragma once

#include <cstdint>

namespace voks {

void scalarCompositeCosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                   const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count,
                                   const std::uint8_t* cosets);

}  // namespace voks
