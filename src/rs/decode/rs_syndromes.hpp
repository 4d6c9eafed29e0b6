// The syndrome polynomial 1 + S_1 x + ... + S_p x^p of a staged word R, with
// S_j = R(r alpha^(j-1)), the word's values at the code's roots.
#pragma once

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"

namespace voks {

// s needs p + 1 slots; it leaves normalised, so of degree 0 exactly when R
// is a codeword. Slots above the degree, up to p, hold zero syndromes.
void rsComputeSyndromes(PolyGF_8u& s, const PolyGF_8u& received, const RSDecodeContext_8u& rs);

}  // namespace voks
