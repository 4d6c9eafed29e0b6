// From the syndromes of a staged word to its checked corrections: the
// erasure locator or the modified syndromes, the key equation, the Chien
// search, the error values, and the checks that the corrections leave a
// codeword within the correction radius. Shared by both decoding paths,
// which hold their polynomials in different representations of the field:
// every step computes in the field of the work polynomials.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"

namespace voks {

enum class KeySolver { BerlekampMassey, Euclid };

// The work polynomials of one decoding call; the descriptors live in the
// caller's frame, the coefficients in the work buffer (or local storage).
struct WorkAreas {
  PolyGF_8u syndromes;  // 1 + S(x) (rho + p + 1 slots for Euclid); later the root list
  PolyGF_8u evaluator;  // p + 1 slots
  PolyGF_8u locator;    // p + 1 slots
  PolyGF_8u dividend;   // p + 2 slots, Euclid only
  std::uint8_t* syndromeCopy;  // S_1..S_p, p bytes
  std::uint8_t* values;        // the error value of each listed root, p bytes
  std::uint8_t* roots() const { return syndromes.coeffs; }
};

// Lists the roots of the locator among the code's n positions (falling
// exponents) and returns their number.
using ChienSearch = std::int32_t (*)(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs);

// The syndrome polynomial is in areas.syndromes, not of degree 0, and
// S_1..S_p also in areas.syndromeCopy. Finds the corrections: count root
// exponents in areas.roots() with their values in areas.values, in the work
// polynomials' representation. Returns false when no codeword lies within the
// correction radius, or when an erasure is listed twice.
bool rsFindCorrections(KeySolver solver, WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs,
                       ChienSearch chien, std::int32_t& count);

}  // namespace voks
