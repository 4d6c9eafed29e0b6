// The byte-wise decoding pipeline, on the field's own exponent and logarithm
// tables: stage the word, compute its syndromes, find and check the
// corrections, and apply them.
#pragma once

#include <cstdint>

#include "rs/decode/rs_corrections.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"
#include "voks.h"

namespace voks {

// Decodes the codeword, whose arguments have been checked. Returns vokOk
// when the codeword is left a codeword within the correction radius
// (corrected, or unchanged when it already was one); otherwise
// vokErrDecodeFail with the codeword exactly as it was. The codeword may be
// the work buffer itself.
VokResult rsDecodeGeneric(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                          const RSDecodeContext_8u& rs, std::uint8_t* buffer);

}  // namespace voks
