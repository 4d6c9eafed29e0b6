#include "rs/decode/rs_syndromes.hpp"

#include <array>

#include "rs/decode/rs_kernel_level.hpp"

namespace voks {

// Below about three blocks, setting up a vector level's per-root tables
// costs more than the scalar twin's whole work.
constexpr std::int32_t kShortestVectorWord = 48;

void rsComputeSyndromes(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                        std::int32_t parity, const GFContext_8u& gf) {
  const KernelLevel level = n < kShortestVectorWord ? KernelLevel::Scalar : rsBestKernelLevel();
  rsKernelsOf(level).syndromes(syndromes, word, n, roots, parity, gf);
}

// All p syndromes advance together, one word byte at a time from the highest
// power down (Horner's rule at every root at once). The p running values are
// independent of one another, so their products overlap instead of waiting
// on each other; each root enters by its logarithm.
void rsComputeSyndromesScalar(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n,
                              const std::uint8_t* roots, std::int32_t parity, const GFContext_8u& gf) {
  // Locals, so that the stores cannot be taken to change the tables.
  const std::uint8_t* exp = gf.expTable;
  const std::uint8_t* log = gf.logTable;
  const std::uint32_t q = gf.q;
  const auto count = static_cast<std::size_t>(parity);
  std::array<std::uint8_t, 256> logRoot;
  std::array<std::uint8_t, 256> value;
  for (std::size_t j = 0; j < count; ++j) logRoot[j] = log[roots[j]];
  for (std::size_t j = 0; j < count; ++j) value[j] = word[0];
  for (std::int32_t i = 1; i < n; ++i) {
    const std::uint8_t c = word[i];
    for (std::size_t j = 0; j < count; ++j) {
      const std::uint8_t v = value[j];
      value[j] = (v == 0 ? 0 : exp[gfReduce(std::uint32_t{log[v]} + logRoot[j], q)]) ^ c;
    }
  }
  for (std::size_t j = 0; j < count; ++j) syndromes[j] = value[j];
}

}  // namespace voks
