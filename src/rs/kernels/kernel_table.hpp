// The kernels of each CPU level in one table, and the one place that picks
// the table of a level (kernelTableAt).
//
// A level's table is defined in its own file (kernel_table_<level>.cpp) and
// holds every kernel that the level runs: its GF(256) kernels on composite
// bytes, the division by the generator, and the byte-wise pipeline's
// kernels. Where a level has no kernel of its own, or one that pays only
// for some sizes, its table names the lower level's kernel; no kernel calls
// another level's kernel itself.
#pragma once

#include <array>
#include <cstdint>

#include "frame/cpu_level.hpp"
#include "rs/decode/kernels/rs_pipeline_kernels.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_parity.hpp"

namespace voks {

// The division by the generator of a code over a catalogued field (see
// composite_parity.hpp).
using CompositeParityKernel = void (*)(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                                       const CompositeParityCode& code);

// The remainder of a code of p parity symbols has (p + 15) / 16 chunks of
// 16 coefficients, 1 to 16.
inline constexpr std::int32_t kParityChunks = 16;
using CompositeParityKernels = std::array<CompositeParityKernel, kParityChunks>;

// One kernel for every remainder size.
constexpr CompositeParityKernels compositeParityForAllSizes(CompositeParityKernel kernel) {
  CompositeParityKernels kernels{};
  kernels.fill(kernel);
  return kernels;
}

struct KernelTable {
  CpuLevel level;
  // The level's GF(256) kernels, assembled beside them.
  const CompositeKernels& composite;
  // Entry V - 1 divides by a generator whose remainder has V chunks.
  CompositeParityKernels compositeParity;
  PipelineKernels pipeline;
};

extern const KernelTable kernelTableScalar;
extern const KernelTable kernelTableSsse3;
extern const KernelTable kernelTableAvx2;
extern const KernelTable kernelTableGfni;
extern const KernelTable kernelTableAvx512;

// The table of a level (supported or not: calling its kernels needs
// support): the one choice of the kernels' level. Adding a level adds its
// line here. Inline, so that a call that has the level at hand jumps
// straight to the kernel.
inline const KernelTable& kernelTableAt(CpuLevel level) {
  switch (level) {
    case CpuLevel::avx512:
      return kernelTableAvx512;
    case CpuLevel::gfni:
      return kernelTableGfni;
    case CpuLevel::avx2:
      return kernelTableAvx2;
    case CpuLevel::ssse3:
      return kernelTableSsse3;
    case CpuLevel::scalar:
      break;
  }
  return kernelTableScalar;
}

// The table of cpuLevelInUse(), picked once.
const KernelTable& kernelTable();

// The division of a code of p parity symbols, 1 <= p <= 254.
inline CompositeParityKernel compositeParityKernel(const KernelTable& table, std::int32_t p) {
  return table.compositeParity[(static_cast<std::size_t>(p) + 15) / 16 - 1];
}

}  // namespace voks
