#include "rs/decode/rs_erasure_factors.hpp"

namespace voks {

void rsMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures) {
  const std::uint8_t* exp = p.field->expTable;
  for (std::int32_t i = 0; i < erasures.count; ++i)
    polyMulLinearKernel(p, 1, exp[erasures.exponents[static_cast<std::size_t>(i)]]);
}

}  // namespace voks
