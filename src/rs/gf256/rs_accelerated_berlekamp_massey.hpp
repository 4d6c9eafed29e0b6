// The Berlekamp-Massey solver of the vector path: the iterations of the
// byte-wise solver, with the polynomial scalings and the evaluator's
// accumulation 16 coefficients per step.
#pragma once

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"

namespace voks {

// As rsBerlekampMassey, on composite polynomials over a context whose
// toComposite is set. lambda, omega and s lie in work areas of al(p + 1)
// bytes, which the kernels may read to their ends.
void rsAcceleratedBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, const PolyGF_8u& s,
                                  const RSDecodeContext_8u& rs);

}  // namespace voks
