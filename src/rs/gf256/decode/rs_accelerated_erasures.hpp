// The erasure steps of the vector path: the products with the erasures'
// linear factors, and the error locator left when the erasure locator is
// divided out of the Berlekamp-Massey locator.
#pragma once

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

// p := p times the erasures' linear factors (1 + X x), in list order,
// keeping the coefficients up to x^p, on a composite polynomial whose slots
// reach al(p + 1), the kernels' whole groups.
void rsAcceleratedMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures, const RSDecodeContext_8u& rs);

// rows, two rows of groups = al(p + 1) / 16 <= kCompositeFactorGroups
// groups each, cleared, := Gamma and Gamma s mod x^(p+1) (coefficients up
// to x^p exact, the rest of no use), Gamma the erasure locator, by one
// kernel call for both; s has p + 1 coefficients, its slots zero past
// them up to al(p + 1).
void rsAcceleratedErasureStart(std::uint8_t* rows, std::int32_t groups, const PolyGF_8u& s,
                               const ErasureList& erasures, const RSDecodeContext_8u& rs);

// The steps of Euclid's start and end (see CorrectionSteps): gamma keeps
// Gamma, and the locator's product with it is a few scaled additions of
// Gamma instead of a pass per erasure.
void rsAcceleratedModifySyndromes(PolyGF_8u& s, PolyGF_8u& gamma, const ErasureList& erasures,
                                  const RSDecodeContext_8u& rs);
void rsAcceleratedMulByErasureLocator(PolyGF_8u& lambda, const PolyGF_8u& gamma, const ErasureList& erasures,
                                      const RSDecodeContext_8u& rs);

// sigma := lambda / gamma for a lambda that is a multiple of gamma, with
// gamma(0) = 1, as the long division gives it; sigma has room for
// deg lambda - deg gamma + 1 coefficients and a group past them.
void rsAcceleratedDivideByErasureLocator(PolyGF_8u& sigma, const PolyGF_8u& lambda, const PolyGF_8u& gamma,
                                         const RSDecodeContext_8u& rs);

}  // namespace voks
