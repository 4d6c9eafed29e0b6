// The work buffer holds, one after another from its first byte:
//
//   R       n bytes      the received word, lowest power first
//   S       p + 1 bytes  (Euclid: rho + p + 1) the syndromes; for Euclid the
//                        modified syndromes and a remainder slot; after the
//                        Chien search, the root list
//   Omega   p + 1 bytes  the evaluator (first the candidate locators of
//                        Berlekamp-Massey, or a remainder slot of Euclid)
//   Lambda  p + 1 bytes  the locator, then its derivative
//   D       p + 2 bytes  (Euclid only) x^(p+1), then a remainder slot
//   S_1..S_p  p bytes    the received word's syndromes, kept for the check
//   values  p bytes      the error value at each listed root
//
// which is less than the decoder's buffer-size query reports. When the
// codeword is the buffer itself, R is the codeword reversed in place, and it
// is reversed back before any return.
//
// Every correction is decided before the codeword is touched: the roots must
// designate bytes of the code, be simple, their values must cancel the
// received word's syndromes, and they must lie within the correction radius.
// Only then are they applied. A word that is not a codeword and whose erasure
// list names a byte twice is refused: such a list makes the locator's root
// there double, which no decoder can resolve.
#include "rs/decode/rs_pipeline.hpp"

#include <algorithm>
#include <cstring>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_berlekamp_massey.hpp"
#include "rs/decode/rs_chien_forney.hpp"
#include "rs/decode/rs_correction_check.hpp"
#include "rs/decode/rs_correction_radius.hpp"
#include "rs/decode/rs_erasure_factors.hpp"
#include "rs/decode/rs_euclid.hpp"
#include "rs/decode/rs_syndromes.hpp"
#include "rs/rs_byte_order.hpp"

namespace voks {
namespace {

struct WorkAreas {
  PolyGF_8u received, syndromes, evaluator, locator, dividend;
  std::uint8_t* syndromeCopy;
  std::uint8_t* values;
  std::uint8_t* roots() const { return syndromes.coeffs; }
};

WorkAreas layOut(KeySolver solver, std::int32_t rho, const RSDecodeContext_8u& rs, std::uint8_t* buffer) {
  const GFContext_8u* gf = rs.field;
  const std::int32_t n = rs.n;
  const std::int32_t parity = rsParity(rs);
  const bool euclid = solver == KeySolver::Euclid;
  const std::int32_t syndromeSlots = euclid ? rho + parity + 1 : parity + 1;
  std::uint8_t* next = buffer;
  const auto take = [&next](std::int32_t bytes) {
    std::uint8_t* area = next;
    next += bytes;
    return area;
  };
  WorkAreas areas{};
  areas.received = polyView(gf, take(n), n, n - 1);
  areas.syndromes = polyView(gf, take(syndromeSlots), syndromeSlots, 0);
  areas.evaluator = polyView(gf, take(parity + 1), parity + 1, 0);
  areas.locator = polyView(gf, take(parity + 1), parity + 1, 0);
  if (euclid) areas.dividend = polyView(gf, take(parity + 2), parity + 2, 0);
  areas.syndromeCopy = take(parity);
  areas.values = take(parity);
  return areas;
}

void setOne(PolyGF_8u& p) {
  p.coeffs[0] = 1;
  p.degree = 0;
}

void setPowerOfX(PolyGF_8u& p, std::int32_t power) {
  std::memset(p.coeffs, 0, static_cast<std::size_t>(power));
  p.coeffs[power] = 1;
  p.degree = power;
}

// Berlekamp-Massey from the erasure locator; its locator covers errors and
// erasures, and all its roots come from the Chien search. Returns the number
// of listed roots, or -1 when the locator does not have deg Lambda of them.
std::int32_t locateWithBerlekampMassey(WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs) {
  setOne(areas.locator);
  rsMulErasureFactors(areas.locator, erasures, rs);
  rsBerlekampMassey(areas.locator, areas.evaluator, areas.syndromes, rs);
  const std::int32_t found = rsChienSearch(areas.roots(), areas.locator);
  return found == areas.locator.degree ? found : -1;
}

// Euclid on the modified syndromes Gamma (1 + S) mod x^(p+1); the Chien
// search finds the errors only, and the erasures are appended to the root
// list and multiplied into the locator afterwards.
std::int32_t locateWithEuclid(WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  rsMulErasureFactors(areas.syndromes, erasures, rs);
  areas.syndromes.degree = parity;  // slots up to p above the degree are zero
  polyNormalise(areas.syndromes);
  setPowerOfX(areas.dividend, parity + 1);
  rsEuclid(areas.locator, areas.evaluator, areas.syndromes, areas.dividend, (erasures.count + parity) / 2);
  const std::int32_t found = rsChienSearch(areas.roots(), areas.locator);
  if (found != areas.locator.degree) return -1;
  for (std::int32_t i = 0; i < erasures.count; ++i)
    areas.roots()[found + i] = erasures.exponents[static_cast<std::size_t>(i)];
  rsMulErasureFactors(areas.locator, erasures, rs);
  return found + erasures.count;
}

bool rootsInsideCode(const std::uint8_t* roots, std::int32_t count, std::int32_t n) {
  return std::all_of(roots, roots + count, [n](std::uint8_t e) { return e < n; });
}

// Finds the corrections and checks them; false when the word is beyond the
// decoder, with the received word still in place.
bool findCorrections(KeySolver solver, WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs,
                     std::int32_t& count) {
  if (erasures.repeated) return false;
  count = solver == KeySolver::Euclid ? locateWithEuclid(areas, erasures, rs)
                                      : locateWithBerlekampMassey(areas, erasures, rs);
  if (count < 0 || !rootsInsideCode(areas.roots(), count, rs.n)) return false;
  polyDeriveKernel(areas.locator, areas.locator);
  if (!rsForneyValues(areas.values, areas.roots(), count, areas.locator, areas.evaluator, rs)) return false;
  return rsWithinCorrectionRadius(areas.roots(), areas.values, count, erasures, rsParity(rs)) &&
         rsCorrectionsCancelSyndromes(areas.syndromeCopy, areas.roots(), areas.values, count, rs);
}

}  // namespace

VokResult rsDecodeGeneric(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                          const RSDecodeContext_8u& rs, std::uint8_t* buffer) {
  const std::int32_t n = rs.n;
  WorkAreas areas = layOut(solver, erasures.count, rs, buffer);
  rsReverseInto(areas.received.coeffs, codeword, n);
  rsComputeSyndromes(areas.syndromes, areas.received, rs);
  bool corrected = true;
  std::int32_t count = 0;
  if (areas.syndromes.degree != 0) {
    std::memcpy(areas.syndromeCopy, areas.syndromes.coeffs + 1, static_cast<std::size_t>(rsParity(rs)));
    corrected = findCorrections(solver, areas, erasures, rs, count);
  }
  if (areas.received.coeffs == codeword) rsReverseInto(codeword, codeword, n);
  if (!corrected) return vokErrDecodeFail;
  for (std::int32_t j = 0; j < count; ++j) codeword[n - 1 - areas.roots()[j]] ^= areas.values[j];
  return vokOk;
}

}  // namespace voks
