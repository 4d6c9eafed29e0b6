/*
 * Chooses between the scalar and the SSSE3 pair of syndrome and power-sum kernels; SSSE3 counts as
 * supported only when the build has its kernels and the processor reports the feature.
 */
#include "rs/decode/rs_kernel_level.hpp"

#include "rs/decode/rs_syndromes.hpp"
#include "rs/decode/rs_vector_kernels.hpp"

namespace voks {
namespace {

constexpr PipelineKernels kScalarKernels{rsComputeSyndromesScalar, rsAccumulatePowerSumsScalar};
#if VOKS_HAVE_SSSE3_KERNELS
constexpr PipelineKernels kSsse3Kernels{rsComputeSyndromesSsse3, rsAccumulatePowerSumsSsse3};
#endif

}  // namespace

bool rsKernelLevelSupported(KernelLevel level) {
  switch (level) {
    case KernelLevel::Scalar:
      return true;
    case KernelLevel::Ssse3:
#if VOKS_HAVE_SSSE3_KERNELS
      return __builtin_cpu_supports("ssse3");
#else
      return false;
#endif
  }
  return false;
}

KernelLevel rsBestKernelLevel() {
  return rsKernelLevelSupported(KernelLevel::Ssse3) ? KernelLevel::Ssse3 : KernelLevel::Scalar;
}

// Doesn't ask the processor, so callers check support first; a build without SSSE3 kernels returns
// the scalar pair for every level.
const PipelineKernels& rsKernelsOf(KernelLevel level) {
#if VOKS_HAVE_SSSE3_KERNELS
  if (level == KernelLevel::Ssse3) return kSsse3Kernels;
#else
  (void)level;
#endif
  return kScalarKernels;
}

}  // namespace voks
