// Whether a set of corrections stays within the code's correction radius.
//
// With rho listed erasures and nu changed bytes outside the list, a codeword
// with 2 nu + rho <= n - k is the only one that close to the received word,
// and both decoders always find it. Farther away, whatever a key-equation
// solver produces is a guess: another codeword may lie just as close. So a
// decoder vouches only for corrections inside the radius.
#pragma once

#include <cstdint>


namespace voks {

// The corrections add count values at the staged word's exponents: as the
// decoders list them, first those outside the erasure list, then the rho
// erasures'. A zero value changes nothing, also at a listed erasure. True
// when 2 nu + rho <= parity, nu counting the non-zero values of the first
// count - rho.
bool rsWithinCorrectionRadius(const std::uint8_t* values, std::int32_t count, std::int32_t rho, std::int32_t parity);

}  // namespace voks
