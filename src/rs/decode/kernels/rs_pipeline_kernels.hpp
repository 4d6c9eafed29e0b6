// The byte-wise pipeline's kernels at each CPU level (the level is chosen
// in frame/cpu_level, each level's kernels listed in its kernel table,
// rs/kernels/kernel_table.hpp).
//
// Every level computes exactly the same bytes as the scalar one, in the
// representation of the field whose tables it is given; a level only
// changes how fast.
#pragma once

#include <cstdint>

#include "frame/cpu_level.hpp"
#include "gf/gf_context.hpp"
#include "rs/decode/rs_log_domain.hpp"
#include "rs/decode/rs_power_sums.hpp"

namespace voks {

// The kernels of one level, with the signatures of rsComputeSyndromes (the
// form with the log-domain tables), rsAccumulatePowerSums and
// rsLocatorValuesScalar.
struct PipelineKernels {
  void (*syndromes)(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                    std::int32_t parity, const GFContext_8u& gf, const LogDomain& logs);
  void (*powerSums)(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms, const GFContext_8u& gf);
  void (*locatorValues)(std::uint8_t* values, const std::uint8_t* coeffs, std::int32_t degree, std::int32_t count,
                        std::uint32_t firstLog, const GFContext_8u& gf, const LogDomain& logs);
};

// The kernels of a level (supported or not: calling them needs support),
// from its kernel table.
const PipelineKernels& rsPipelineKernels(CpuLevel level);

}  // namespace voks
