// The decoding path of catalogued GF(256) fields: the word is staged in the
// composite representation of the field's catalogue row, and the syndromes
// and the Chien search evaluate it 16 points per step with byte shuffles.
#pragma once

#include <cstdint>

#include "rs/decode/rs_corrections.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"
#include "voks.h"

namespace voks {

// As rsDecodeGeneric, for a context whose toComposite is set: the same status
// and the same bytes for every input. The work buffer's areas start on its
// first 16-byte boundary.
VokResult rsDecodeAccelerated(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                              const RSDecodeContext_8u& rs, std::uint8_t* buffer);

}  // namespace voks
