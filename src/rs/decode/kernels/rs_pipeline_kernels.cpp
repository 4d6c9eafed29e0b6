// The pipeline's kernels of a level's table (see rs/kernels/kernel_table.hpp).
#include "rs/decode/kernels/rs_pipeline_kernels.hpp"

#include "rs/kernels/kernel_table.hpp"

namespace voks {

const PipelineKernels& rsPipelineKernels(CpuLevel level) { return kernelTableAt(level).pipeline; }

}  // namespace voks
