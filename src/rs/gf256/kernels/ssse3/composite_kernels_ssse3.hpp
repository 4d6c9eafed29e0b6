// The SSSE3 steps that the wider levels' syndrome kernels share: they run
// on every CPU of those levels. Declarations only, so that any file may
// include it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace voks {

// The powers z^16, z^8, z^4, z^2 and z of the points z_j = phi(roots[j]) of
// the word syndromes: row e (kWordRootPowerRow bytes, aligned) holds
// z_j^(16 >> e) at byte j, over the groups that count touches.
inline constexpr std::size_t kWordRootPowerRow = 256;
void ssse3WordRootPowers(std::uint8_t* rows, const std::uint8_t* roots, std::int32_t count,
                         const std::uint8_t* nibbleImages);

// The end of the block syndromes of 16 roots: their lane sums (256 bytes,
// aligned, row j those of root j) to their 16 values at dst, with the roots'
// multiplier forms (one aligned 64-byte group).
void ssse3FoldLaneSums(std::uint8_t* dst, const std::uint8_t* laneSums, const std::uint8_t* rootForms);

}  // namespace voks
