// The composite kernels of the GFNI level: the AVX2 table with the kernels
// that this level has in a form of its own.
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/avx2/composite_kernels_avx2.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_quotients.hpp"
#include "rs/gf256/kernels/gfni/composite_kernels_gfni.hpp"

namespace voks {

CompositeKernels gfniKernels() {
  CompositeKernels kernels = avx2KernelsOver(compositeKernelsSsse3);
  kernels.level = CpuLevel::gfni;
  kernels.hornerPointGroups = compositeGroups(255);
  kernels.dividedParity = 256;
  kernels.wordSyndromeRoots = 255;
  kernels.formulaRootsDegree = 3;
  kernels.compositeWordSyndromes = gfniCompositeWordSyndromes;
  kernels.cosetSyndromeCosets = kRootCosetRoots;
  kernels.compositeCosetSyndromes = gfniCompositeCosetSyndromes;
  kernels.compositeEvalGroups = gfniCompositeEvalGroups;
  kernels.compositeEvalPair = gfniCompositeEvalPair;
  kernels.compositeQuotients = gfniCompositeQuotients;
  kernels.compositeMulFactors[0] = kernels.compositeMulFactors[1] = gfniCompositeMulFactors;
  kernels.compositeBerlekampMasseyIterations = gfniCompositeBerlekampMasseyIterations;
  kernels.compositeBerlekampMasseyStep = gfniCompositeBerlekampMasseyStep;
  kernels.compositeScaleAdd = gfniCompositeScaleAdd;
  kernels.compositeEuclid = gfniCompositeEuclid;
  return kernels;
}

// Built on the SSSE3 table, which is a constant set before any copy (the
// AVX2 table is itself a copy, so it is not copied here).
const CompositeKernels compositeKernelsGfni = gfniKernels();

}  // namespace voks
