// The Berlekamp-Massey solver of the vector path: the iterations of the
// byte-wise solver, with the polynomial scalings and the evaluator's
// accumulation 16 coefficients per step.
#pragma once

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

// As the byte-wise step, erasure locator included, on composite polynomials
// over a context whose toComposite is set. lambda, omega and s lie in work
// areas of al(p + 1) bytes, which the kernels may read to their ends; gamma
// has room for 256 coefficients and a group past them.
void rsAcceleratedBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& gamma, const PolyGF_8u& s,
                                  const ErasureList& erasures, const RSDecodeContext_8u& rs);

}  // namespace voks
