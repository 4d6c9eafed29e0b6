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
  std::uint8_t* syndromeCopy;  // S_1..S_p, p bytes, where correctionsCancelSyndromes reads them
  std::uint8_t* values;        // the error value of each listed root, p bytes
  std::uint8_t* scratch;       // room for the Forney step of the vector path, 5 al(p) bytes
  std::uint8_t* roots() const { return syndromes.coeffs; }
};

// The steps whose arithmetic differs between the decoding paths; each
// computes in the field of its polynomials, with the same results on both.
struct CorrectionSteps {
  // Euclid's start with erasures listed: s := Gamma s mod x^(p+1), Gamma
  // the product of the erasures' linear factors, in list order (s has
  // rho + p + 1 slots). gamma (room for 256 coefficients and a group past
  // them) is the path's to keep Gamma in for mulByErasureLocator.
  void (*modifySyndromes)(PolyGF_8u& s, PolyGF_8u& gamma, const ErasureList& erasures, const RSDecodeContext_8u& rs);
  // lambda := lambda Gamma, after modifySyndromes of the same call left
  // gamma; the product's degree is at most p.
  void (*mulByErasureLocator)(PolyGF_8u& lambda, const PolyGF_8u& gamma, const ErasureList& erasures,
                              const RSDecodeContext_8u& rs);
  // The Berlekamp-Massey solver, started from the erasure locator: when
  // erasures are listed, gamma (room for 256 coefficients and a group past
  // them) leaves as their locator; lambda leaves as the locator of errors
  // and erasures, omega as the evaluator lambda (1 + S) mod x^(p+1).
  void (*berlekampMassey)(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& gamma, const PolyGF_8u& s,
                          const ErasureList& erasures, const RSDecodeContext_8u& rs);
  // The Euclidean solver on x^(p+1) and t: lambda and omega leave as the
  // last Bezout factor of t and the last remainder, stopped at degree stop;
  // t may be overwritten.
  void (*euclid)(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, std::int32_t stop, const RSDecodeContext_8u& rs);
  // Lists the roots of the locator among the code's n positions (falling
  // exponents) and returns their number.
  std::int32_t (*chienSearch)(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs);
  // areas.values[j] := the error value at areas.roots()[j], j < count, from
  // the evaluator and the locator's derivative (taken from areas.locator,
  // which the step may overwrite with it); false when the derivative
  // vanishes at a root.
  bool (*forneyValues)(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u& rs);
  // Whether the count corrections (areas.roots(), areas.values) cancel the
  // syndromes S_1..S_p in areas.syndromeCopy, which this uses up.
  bool (*correctionsCancelSyndromes)(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u& rs);
  // sigma := lambda / gamma, the error locator left when the erasure
  // locator gamma is divided out of the Berlekamp-Massey locator lambda, a
  // multiple of it; sigma has room for 256 coefficients and a group past
  // them.
  void (*divideByErasureLocator)(PolyGF_8u& sigma, const PolyGF_8u& lambda, const PolyGF_8u& gamma,
                                 const RSDecodeContext_8u& rs);
};

// The syndrome polynomial is in areas.syndromes, not of degree 0. Finds the corrections: count root
// exponents in areas.roots() with their values in areas.values, in the work
// polynomials' representation. Returns false when no codeword lies within the
// correction radius, or when an erasure is listed twice.
bool rsFindCorrections(KeySolver solver, WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs,
                       const CorrectionSteps& steps, std::int32_t& count);

}  // namespace voks
