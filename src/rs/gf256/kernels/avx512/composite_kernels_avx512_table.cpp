// The composite kernels of the AVX-512 level: the GFNI table with the
// kernels that this level has in a form of its own.
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/avx512/composite_kernels_avx512.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"

namespace voks {
namespace {

CompositeKernels avx512Kernels() {
  CompositeKernels kernels = gfniKernels();
  kernels.level = CpuLevel::avx512;
  kernels.compositeWordSyndromes = avx512CompositeWordSyndromes;
  kernels.cosetSyndromeCosets = kRootCosetRoots;
  kernels.compositeCosetSyndromes = avx512CompositeCosetSyndromes;
  kernels.compositeEvalGroups = avx512CompositeEvalGroups;
  kernels.compositeEvalPair = avx512CompositeEvalPair;
  return kernels;
}

}  // namespace

const CompositeKernels compositeKernelsAvx512 = avx512Kernels();

}  // namespace voks
