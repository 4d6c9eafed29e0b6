#include "rs/decode/rs_syndromes.hpp"

#include "rs/decode/kernels/rs_pipeline_kernels.hpp"
#include "rs/decode/rs_log_domain.hpp"

namespace voks {

// Below one block, setting up a vector level's tables costs more than the
// scalar twin's whole work; from one block on, the vector level's two forms
// (blocks, or roots in the lanes) beat the scalar chains of look-ups.
constexpr std::int32_t kShortestVectorWord = 16;

void rsComputeSyndromes(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                        std::int32_t parity, const GFContext_8u& gf, const LogDomain& logs) {
  const CpuLevel level = n < kShortestVectorWord ? CpuLevel::scalar : cpuLevelInUse();
  rsPipelineKernels(level).syndromes(syndromes, word, n, roots, parity, gf, logs);
}

void rsComputeSyndromes(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                        std::int32_t parity, const GFContext_8u& gf) {
  const LogTables tables(gf);
  rsComputeSyndromes(syndromes, word, n, roots, parity, gf, tables.domain());
}

}  // namespace voks
