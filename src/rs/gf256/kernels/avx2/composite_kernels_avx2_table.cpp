// The composite kernels of the AVX2 level: the SSSE3 table with the kernels
// that this level has in a wider form. It keeps the SSSE3 kernels whose work
// is one 16-byte group at a time or too short for wider registers to pay.
#include "rs/gf256/kernels/avx2/composite_kernels_avx2.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/kernels/composite_euclid_rows.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_quotients.hpp"

namespace voks {

CompositeKernels avx2KernelsOver(const CompositeKernels& lower) {
  CompositeKernels kernels = lower;
  kernels.level = CpuLevel::avx2;
  kernels.compositeEvalGroups = avx2CompositeEvalGroups;
  kernels.compositeEvalPair = avx2CompositeEvalPair;
  kernels.compositeSyndromes = avx2CompositeSyndromes;
  kernels.compositeWordSyndromes = avx2CompositeWordSyndromes;
  kernels.compositePowerSums = avx2CompositePowerSums;
  kernels.compositeZeroMasks = avx2CompositeZeroMasks;
  kernels.compositeGeometricLanes = avx2CompositeGeometricLanes;
  kernels.compositeBerlekampMasseyStep = avx2CompositeBerlekampMasseyStep;
  kernels.compositeScaleAdd = avx2CompositeScaleAdd;
  kernels.compositeEuclid = euclidByScaleAdds<avx2CompositeScaleAdd>;
  kernels.compositeMulFactors[1] = avx2CompositeMulFactors;  // one row as the SSSE3 level has it
  kernels.compositeBerlekampMasseyIterations = avx2CompositeBerlekampMasseyIterations;
  kernels.compositeQuotients = avx2CompositeQuotients;
  return kernels;
}

// Copied from the SSSE3 table, which is a constant set before any copy.
const CompositeKernels compositeKernelsAvx2 = avx2KernelsOver(compositeKernelsSsse3);

}  // namespace voks
