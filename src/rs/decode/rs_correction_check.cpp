#include "rs/decode/rs_correction_check.hpp"

namespace voks {
namespace {

// syndromes[i] -= v z_i^e for i = 0..p-1. With r = alpha^b and X = alpha^e,
// z_i^e = r^e X^i, so the logarithm of each term is that of the one before
// plus e.
void subtractCorrection(std::uint8_t* syndromes, std::int32_t parity, std::uint32_t e, std::uint8_t v,
                        const GFContext_8u& gf, std::uint32_t logFirstRoot) {
  std::uint32_t logTerm = gfFoldExponent(gf.logTable[v] + std::uint64_t{logFirstRoot} * e, gf.m);
  for (std::int32_t i = 0; i < parity; ++i) {
    syndromes[i] ^= gf.expTable[logTerm];
    logTerm = gfReduce(logTerm + e, gf.q);
  }
}

}  // namespace

bool rsCorrectionsCancelSyndromes(std::uint8_t* syndromes, const std::uint8_t* roots, const std::uint8_t* values,
                                  std::int32_t count, const RSDecodeContext_8u& rs) {
  const GFContext_8u& gf = *rs.field;
  const std::int32_t parity = rsParity(rs);
  const std::uint32_t logFirstRoot = gf.logTable[rs.rootTable[0]];
  for (std::int32_t j = 0; j < count; ++j)
    if (values[j] != 0) subtractCorrection(syndromes, parity, roots[j], values[j], gf, logFirstRoot);
  for (std::int32_t i = 0; i < parity; ++i)
    if (syndromes[i] != 0) return false;
  return true;
}

}  // namespace voks
