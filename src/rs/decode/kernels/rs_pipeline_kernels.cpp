#include "rs/decode/kernels/rs_pipeline_kernels.hpp"

#include "rs/decode/rs_locator_values.hpp"
#include "rs/decode/rs_syndromes.hpp"
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"

namespace voks {
namespace {

constexpr PipelineKernels kScalarKernels{rsComputeSyndromesScalar, rsAccumulatePowerSumsScalar, rsLocatorValuesScalar};
#if VOKS_HAVE_SSSE3_KERNELS
constexpr PipelineKernels kSsse3Kernels{rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3, rsLocatorValuesSsse3};
#endif

}  // namespace

const PipelineKernels& rsPipelineKernels(CpuLevel level) {
#if VOKS_HAVE_SSSE3_KERNELS
  if (level != CpuLevel::scalar) return kSsse3Kernels;
#else
  (void)level;
#endif
  return kScalarKernels;
}

}  // namespace voks
