// The block parity of the levels whose block steps read the powers in
// nibble form: the powers used as they come when the caller holds them so,
// else split from ready-made composite rows or computed per call. The
// level's traits L add to addBlock (see composite_parity_level.hpp)
// splitPowerRows(powers, rows), the split of ready-made powers of two
// chunks (16 rows of 32 composite bytes, see CompositeParityCode) into
// their nibble rows.
#pragma once

#include "rs/gf256/kernels/composite_parity_level.hpp"

namespace voks {
namespace {

const std::uint8_t* scalarTablesOf(std::uint8_t c) {
  return compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
}

// The whole kernel: the powers (used as they come when ready in nibble
// form), then the blocks with the level's addBlock.
template <class L>
void parityOfMessage(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                     const CompositeParityCode& code) {
  static constexpr auto kBySize = parityOfBlocksBySize<L, 1>(std::make_integer_sequence<int, 16>{});
  const ParityOfBlocks blocks = kBySize[static_cast<std::size_t>((code.parity + 15) / 16 - 1)];
  if (code.powers != nullptr && code.parity <= kStoredPowerNibblesMax)
    return blocks(parity, message, k, code, code.powers);
  CompositeParityPowers powers;
  if (code.powers != nullptr)
    L::splitPowerRows(powers, code.powers);
  else
    ssse3CompositeParityPowers(powers, code);
  blocks(parity, message, k, code, powers.nibbles);
}

}  // namespace
}  // namespace voks
