// The instruction-set levels of the byte-wise pipeline's kernels, and the one
// place that asks the CPU which of them it runs.
//
// Every level computes exactly the same bytes as the scalar one, in the
// representation of the field whose tables it is given; a level only
// changes how fast.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "rs/decode/rs_power_sums.hpp"

namespace voks {

enum class KernelLevel { Scalar, Ssse3 };

// The kernels of one level, with the signatures of rsComputeSyndromes and
// rsAccumulatePowerSums.
struct PipelineKernels {
  void (*syndromes)(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                    std::int32_t parity, const GFContext_8u& gf);
  void (*powerSums)(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms, const GFContext_8u& gf);
};

// Whether this CPU runs the level's instructions.
bool rsKernelLevelSupported(KernelLevel level);

// The fastest level that this CPU runs.
KernelLevel rsBestKernelLevel();

// The kernels of a level (supported or not: calling them needs support).
const PipelineKernels& rsKernelsOf(KernelLevel level);

}  // namespace voks
