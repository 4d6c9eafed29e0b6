// The erasure steps of the vector path: the products with the erasures'
// linear factors, and the error locator left when the erasure locator is
// divided out of the Berlekamp-Massey locator.
#pragma once

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

// As the byte-wise step, on composite polynomials whose slots reach
// al(p + 1), the kernels' whole groups.
void rsAcceleratedMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures, const RSDecodeContext_8u& rs);

// sigma := lambda / gamma for a lambda that is a multiple of gamma, with
// gamma(0) = 1, as the long division gives it; sigma has room for
// deg lambda - deg gamma + 1 coefficients and a group past them.
void rsAcceleratedDivideByErasureLocator(PolyGF_8u& sigma, const PolyGF_8u& lambda, const PolyGF_8u& gamma,
                                         const RSDecodeContext_8u& rs);

}  // namespace voks
