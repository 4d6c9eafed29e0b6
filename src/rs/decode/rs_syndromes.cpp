#include "rs/decode/rs_syndromes.hpp"

#include <array>

namespace voks {

// All p syndromes advance together, one received coefficient at a time from
// the highest power down (Horner's rule at every root at once). The p
// running values are independent of one another, so their products overlap
// instead of waiting on each other; each root enters by its logarithm.
void rsComputeSyndromes(PolyGF_8u& s, const PolyGF_8u& received, const RSDecodeContext_8u& rs) {
  const GFContext_8u& gf = *rs.field;
  const auto parity = static_cast<std::size_t>(rsParity(rs));
  std::array<std::uint8_t, 256> logRoot;
  for (std::size_t j = 0; j < parity; ++j) logRoot[j] = gf.logTable[rs.rootTable[j]];
  std::uint8_t* syndrome = s.coeffs + 1;
  for (std::size_t j = 0; j < parity; ++j) syndrome[j] = received.coeffs[received.degree];
  for (std::int32_t i = received.degree - 1; i >= 0; --i) {
    const std::uint8_t c = received.coeffs[i];
    for (std::size_t j = 0; j < parity; ++j) {
      const std::uint8_t v = syndrome[j];
      syndrome[j] = (v == 0 ? 0 : gf.expTable[gfReduce(std::uint32_t{gf.logTable[v]} + logRoot[j], gf.q)]) ^ c;
    }
  }
  s.coeffs[0] = 1;
  s.degree = rsParity(rs);
  polyNormalise(s);
}

}  // namespace voks
