// The byte-wise decoding pipeline shared by both decoders: stage the word,
// compute its syndromes, solve the key equation, find the locator's roots,
// compute the error values and correct.
#pragma once

#include <cstdint>

#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"
#include "voks.h"

namespace voks {

enum class KeySolver { BerlekampMassey, Euclid };

// Decodes the codeword, whose arguments have been checked. Returns vokOk
// when the codeword is left a codeword (corrected, or unchanged when it
// already was one); otherwise vokErrDecodeFail with the codeword exactly as
// it was. The codeword may be the work buffer itself.
VokResult rsDecodeGeneric(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                          const RSDecodeContext_8u& rs, std::uint8_t* buffer);

}  // namespace voks
