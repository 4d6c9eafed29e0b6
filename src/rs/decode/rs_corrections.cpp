// Every correction is decided before the caller's word is touched: the roots
// must lie among the code's positions and be simple, their values must
// cancel the received word's syndromes, and they must lie within the
// correction radius. A word that is not a codeword and whose erasure list
// names a byte twice is refused: such a list makes the locator's root there
// double, which no decoder resolves.
#include "rs/decode/rs_corrections.hpp"

#include <array>
#include <cstring>

#include "rs/decode/rs_correction_radius.hpp"

namespace voks {
namespace {

// Appends the erasures' exponents to the found roots of the error locator,
// so that the list holds the roots outside the erasure list first.
// Returns the number of listed roots, or -1 when a found root is also an
// erasure's: the locator of errors and erasures would have a double root.
std::int32_t appendErasures(std::uint8_t* roots, std::int32_t found, const ErasureList& erasures) {
  if (erasures.count == 0) return found;
  for (std::int32_t i = 0; i < found; ++i)
    if (erasures.lists(roots[i])) return -1;
  std::memcpy(roots + found, erasures.exponents.data(), static_cast<std::size_t>(erasures.count));
  return found + erasures.count;
}

// The Berlekamp-Massey locator is a multiple of the erasure locator Gamma:
// it starts as Gamma and every update adds multiples of Gamma. Its roots are
// therefore Gamma's (the listed erasures, distinct) and those of the error
// locator sigma = Lambda / Gamma, so the Chien search needs to find only
// sigma's. It has deg Lambda distinct roots inside the code exactly when
// sigma has deg sigma of them, none at an erasure.
std::int32_t locateBesideErasures(WorkAreas& areas, const PolyGF_8u& gamma, const ErasureList& erasures,
                                  const RSDecodeContext_8u& rs, const CorrectionSteps& steps) {
  alignas(16) std::array<std::uint8_t, 256 + 32> sigmaSlots;  // the steps read sigma up to its degree
  PolyGF_8u sigma = polyView(areas.locator.field, sigmaSlots.data(), 256, 0);
  steps.divideByErasureLocator(sigma, areas.locator, gamma, rs);
  const std::int32_t found = steps.chienSearch(areas.roots(), sigma, rs);
  return found == sigma.degree ? appendErasures(areas.roots(), found, erasures) : -1;
}

// Berlekamp-Massey from the erasure locator Gamma, which is kept for the
// division above; its locator covers errors and erasures. Returns the number
// of listed roots, or -1 when the locator does not have deg Lambda of them.
std::int32_t locateWithBerlekampMassey(WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs,
                                       const CorrectionSteps& steps) {
  alignas(16) std::array<std::uint8_t, 256 + 32> gammaSlots;
  PolyGF_8u gamma = polyView(areas.locator.field, gammaSlots.data(), 256, 0);
  steps.berlekampMassey(areas.locator, areas.evaluator, gamma, areas.syndromes, erasures, rs);
  if (erasures.count != 0) return locateBesideErasures(areas, gamma, erasures, rs, steps);
  const std::int32_t found = steps.chienSearch(areas.roots(), areas.locator, rs);
  return found == areas.locator.degree ? found : -1;
}

// Euclid on the modified syndromes Gamma (1 + S) mod x^(p+1); the Chien
// search finds the errors only, and the erasures are appended to the root
// list and multiplied into the locator afterwards.
std::int32_t locateWithEuclid(WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs,
                              const CorrectionSteps& steps) {
  const std::int32_t parity = rsParity(rs);
  alignas(16) std::array<std::uint8_t, 256 + 32> gammaSlots;
  PolyGF_8u gamma = polyView(areas.locator.field, gammaSlots.data(), 256, 0);
  if (erasures.count != 0) {
    steps.modifySyndromes(areas.syndromes, gamma, erasures, rs);
    areas.syndromes.degree = parity;  // slots up to p above the degree are zero
    polyNormalise(areas.syndromes);
  }
  steps.euclid(areas.locator, areas.evaluator, areas.syndromes, (erasures.count + parity) / 2, rs);
  const std::int32_t found = steps.chienSearch(areas.roots(), areas.locator, rs);
  if (found != areas.locator.degree) return -1;
  if (erasures.count != 0) steps.mulByErasureLocator(areas.locator, gamma, erasures, rs);
  return appendErasures(areas.roots(), found, erasures);
}

// One error and no erasure: the syndromes S_1 .. S_p are Y X^(i + c), a
// geometric sequence, whose shortest register is 1 + X x. Both solvers find
// it (Berlekamp-Massey's answer is unique while twice its length is at most
// p; Euclid's is a multiple of it, which changes neither the roots nor the
// values), so it is taken at once: Lambda = 1 + X x and Lambda (1 + S) mod
// x^(p+1) = 1 + (S_1 + X) x, since S_(i+1) + X S_i vanishes. The sequence is
// told by its logarithms, whose steps are all log X; the first step that
// differs ends the test, so other words pay about one comparison.
bool locateSingleError(WorkAreas& areas, const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  const std::uint8_t* s = areas.syndromes.coeffs;
  const GFContext_8u& field = *areas.syndromes.field;
  if (parity < 2 || s[1] == 0 || s[2] == 0) return false;
  const std::uint8_t* log = field.logTable;
  const std::uint32_t period = field.q - 1;
  const auto reduce = [period](std::uint32_t e) { return e >= period ? e - period : e; };
  const std::uint32_t step = reduce(log[s[2]] + period - log[s[1]]);
  for (std::int32_t i = 2; i < parity; ++i)
    if (s[i + 1] == 0 || log[s[i + 1]] != reduce(log[s[i]] + step)) return false;
  const std::uint8_t x = field.expTable[step];
  for (PolyGF_8u* p : {&areas.locator, &areas.evaluator}) {
    std::memset(p->coeffs, 0, static_cast<std::size_t>(parity) + 1);
    p->coeffs[0] = 1;
  }
  areas.locator.coeffs[1] = x;
  areas.locator.degree = 1;
  areas.evaluator.coeffs[1] = static_cast<std::uint8_t>(s[1] ^ x);
  areas.evaluator.degree = areas.evaluator.coeffs[1] != 0 ? 1 : 0;
  return true;
}

std::int32_t locateWithSingleError(WorkAreas& areas, const RSDecodeContext_8u& rs, const CorrectionSteps& steps) {
  const std::int32_t found = steps.chienSearch(areas.roots(), areas.locator, rs);
  return found == 1 ? found : -1;
}

}  // namespace

bool rsFindCorrections(KeySolver solver, WorkAreas& areas, const ErasureList& erasures, const RSDecodeContext_8u& rs,
                       const CorrectionSteps& steps, std::int32_t& count) {
  if (erasures.repeated) return false;
  if (erasures.count == 0 && locateSingleError(areas, rs))
    count = locateWithSingleError(areas, rs, steps);
  else
    count = solver == KeySolver::Euclid ? locateWithEuclid(areas, erasures, rs, steps)
                                        : locateWithBerlekampMassey(areas, erasures, rs, steps);
  if (count < 0) return false;
  return steps.forneyValues(areas, count, rs) &&
         rsWithinCorrectionRadius(areas.values, count, erasures.count, rsParity(rs)) &&
         steps.correctionsCancelSyndromes(areas, count, rs);
}

}  // namespace voks
