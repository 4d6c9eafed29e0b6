#include "rs/decode/rs_erasure_factors.hpp"

namespace voks {

void rsMulLinearFactor(PolyGF_8u& p, std::uint8_t x) {
  const GFContext_8u& gf = *p.field;
  const std::int32_t d = p.degree;
  p.coeffs[d + 1] = gfMul(gf, p.coeffs[d], x);
  for (std::int32_t i = d; i >= 1; --i) p.coeffs[i] ^= gfMul(gf, p.coeffs[i - 1], x);
  p.degree = d + 1;
  polyNormalise(p);
}

void rsMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures, const RSDecodeContext_8u& rs) {
  const std::uint8_t* exp = rs.field->expTable;
  for (std::int32_t i = 0; i < erasures.count; ++i)
    rsMulLinearFactor(p, exp[erasures.exponents[static_cast<std::size_t>(i)]]);
}

}  // namespace voks
