// The block parity of the levels whose block steps read the powers in
// nibble form: the powers used as they come when the caller holds them so,
// else split from ready-made composite rows or computed per call. Only the
// parity kernels' own files include it, after defining VOKS_PARITY_TARGET;
// the including file defines addBlock and splitPowerRows.
#pragma once

#include "rs/gf256/kernels/composite_parity_level.hpp"

namespace voks {
namespace {

const std::uint8_t* scalarTablesOf(std::uint8_t c) {
  return compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
}

// The level's split of ready-made powers of two chunks (16 rows of 32
// composite bytes, see CompositeParityCode) into their nibble rows.
VOKS_PARITY_TARGET void splitPowerRows(CompositeParityPowers& powers, const std::uint8_t* rows);

// The whole kernel: the powers (used as they come when ready in nibble
// form), then the blocks with the level's addBlock.
void parityOfMessage(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                     const CompositeParityCode& code) {
  static constexpr auto kBySize = parityOfBlocksBySize(std::make_integer_sequence<int, 16>{});
  const ParityOfBlocks blocks = kBySize[static_cast<std::size_t>((code.parity + 15) / 16 - 1)];
  if (code.powers != nullptr && code.parity <= kStoredPowerNibblesMax)
    return blocks(parity, message, k, code, code.powers);
  CompositeParityPowers powers;
  if (code.powers != nullptr)
    splitPowerRows(powers, code.powers);
  else
    ssse3CompositeParityPowers(powers, code);
  blocks(parity, message, k, code, powers.nibbles);
}

}  // namespace
}  // namespace voks
