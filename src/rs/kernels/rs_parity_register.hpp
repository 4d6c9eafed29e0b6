// The parity of a systematic codeword, x^(n-k) m(x) mod g(x), computed by a
// shift register that moves whole 64-bit words of parity bytes per message
// byte.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"

namespace voks {

// parity[0 .. p-1] := the remainder of x^p m(x) by the monic generator g of
// degree p (1 <= p <= 254), from its highest power down (as transmitted
// after the message); the message's k bytes, below q, run from the highest
// power down too. Computes in g's field; only reads the message.
void rsParityOf(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k, const PolyGF_8u& generator);

}  // namespace voks
