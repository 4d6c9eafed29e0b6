// The syndromes S_j = R(r alpha^(j-1)), j = 1..p, of a received word R: its
// values at the code's roots.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "rs/decode/rs_log_domain.hpp"

namespace voks {

// syndromes[j] := the value at roots[j] of the polynomial whose n
// coefficients are the word's bytes from the highest power down (a codeword
// as transmitted), for j = 0 .. parity - 1. The roots are non-zero and the
// bytes below q. Runs the fastest kernel level of the CPU.
void rsComputeSyndromes(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                        std::int32_t parity, const GFContext_8u& gf);

// The same with the field's log-domain tables at hand.
void rsComputeSyndromes(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t n, const std::uint8_t* roots,
                        std::int32_t parity, const GFContext_8u& gf, const LogDomain& logs);

}  // namespace voks
