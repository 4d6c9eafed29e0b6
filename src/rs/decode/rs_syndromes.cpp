#include "rs/decode/rs_syndromes.hpp"

#include "poly/poly_evaluate.hpp"

namespace voks {

void rsComputeSyndromes(PolyGF_8u& s, const PolyGF_8u& received, const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  s.coeffs[0] = 1;
  for (std::int32_t j = 1; j <= parity; ++j) s.coeffs[j] = polyEvaluate(received, rs.rootTable[j - 1]);
  s.degree = parity;
  polyNormalise(s);
}

}  // namespace voks
