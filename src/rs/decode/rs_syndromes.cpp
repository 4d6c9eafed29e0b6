#include "rs/decode/rs_syndromes.hpp"

#include <array>

namespace voks {

// All p syndromes advance together, one received coefficient at a time from
// the highest power down (Horner's rule at every root at once). The p
// running values are independent of one another, so their products overlap
// instead of waiting on each other; each root enters by its logarithm.
void rsComputeSyndromes(std::uint8_t* syndromes, const std::uint8_t* received, std::int32_t n,
                        const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf) {
  const auto count = static_cast<std::size_t>(parity);
  std::array<std::uint8_t, 256> logRoot;
  for (std::size_t j = 0; j < count; ++j) logRoot[j] = gf.logTable[roots[j]];
  for (std::size_t j = 0; j < count; ++j) syndromes[j] = received[n - 1];
  for (std::int32_t i = n - 2; i >= 0; --i) {
    const std::uint8_t c = received[i];
    for (std::size_t j = 0; j < count; ++j) {
      const std::uint8_t v = syndromes[j];
      syndromes[j] = (v == 0 ? 0 : gf.expTable[gfReduce(std::uint32_t{gf.logTable[v]} + logRoot[j], gf.q)]) ^ c;
    }
  }
}

}  // namespace voks
