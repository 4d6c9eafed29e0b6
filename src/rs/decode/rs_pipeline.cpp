// The work buffer holds, one after another from its first byte:
//
//   (n bytes, unused: the syndromes are read from the codeword itself)
//   S       p + 1 bytes  (Euclid: rho + p + 1) the syndromes; for Euclid the
//                        modified syndromes and a remainder slot; after the
//                        Chien search, the root list
//   Omega   p + 1 bytes  the evaluator (first the candidate locators of
//                        Berlekamp-Massey, or a remainder slot of Euclid)
//   Lambda  p + 1 bytes  the locator, then its derivative
//   S_1..S_p  p bytes    the received word's syndromes, kept for the check
//   values  p bytes      the error value at each listed root
//
// Euclid's first dividend x^(p+1), its third remainder slot, lives in local
// storage. All this is less than the decoder's buffer-size query reports.
// The codeword may be the buffer itself: it is only read until the
// corrections are applied, and the areas lie after its n bytes.
#include "rs/decode/rs_pipeline.hpp"

#include <array>
#include <cstring>

#include "rs/decode/rs_berlekamp_massey.hpp"
#include "rs/decode/rs_chien_forney.hpp"
#include "rs/decode/rs_correction_check.hpp"
#include "rs/decode/rs_erasure_factors.hpp"
#include "rs/decode/rs_euclid.hpp"
#include "rs/decode/rs_pipeline_logs.hpp"
#include "rs/decode/rs_quadratic_roots.hpp"
#include "rs/decode/rs_syndromes.hpp"

namespace voks {
namespace {

WorkAreas layOut(KeySolver solver, std::int32_t rho, const RSDecodeContext_8u& rs, std::uint8_t* buffer) {
  const GFContext_8u* gf = rs.field;
  const std::int32_t parity = rsParity(rs);
  const bool euclid = solver == KeySolver::Euclid;
  const std::int32_t syndromeSlots = euclid ? rho + parity + 1 : parity + 1;
  std::uint8_t* next = buffer + rs.n;
  const auto take = [&next](std::int32_t bytes) {
    std::uint8_t* area = next;
    next += bytes;
    return area;
  };
  WorkAreas areas{};
  areas.syndromes = polyView(gf, take(syndromeSlots), syndromeSlots, 0);
  areas.evaluator = polyView(gf, take(parity + 1), parity + 1, 0);
  areas.locator = polyView(gf, take(parity + 1), parity + 1, 0);
  areas.syndromeCopy = take(parity);
  areas.values = take(parity);
  return areas;
}

// The factors themselves give both products; gamma is not needed.
void modifySyndromes(PolyGF_8u& s, PolyGF_8u&, const ErasureList& erasures, const RSDecodeContext_8u&) {
  rsMulErasureFactors(s, erasures);
}

void mulByErasureLocator(PolyGF_8u& lambda, const PolyGF_8u&, const ErasureList& erasures, const RSDecodeContext_8u&) {
  rsMulErasureFactors(lambda, erasures);
}

void berlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& gamma, const PolyGF_8u& s,
                     const ErasureList& erasures, const RSDecodeContext_8u& rs) {
  lambda.coeffs[0] = 1;
  lambda.degree = 0;
  if (erasures.count != 0) {
    rsMulErasureFactors(lambda, erasures);
    std::memcpy(gamma.coeffs, lambda.coeffs, static_cast<std::size_t>(lambda.degree) + 1);
    gamma.degree = lambda.degree;
  }
  const PipelineLogs logs(rs);
  rsBerlekampMassey(lambda, omega, s, rsParity(rs), logs.domain());
}

// The first dividend x^(p+1) in local storage, as the Bezout factors are.
void euclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, std::int32_t stop, const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  std::array<std::uint8_t, 256> slots;
  std::memset(slots.data(), 0, static_cast<std::size_t>(parity) + 1);
  slots[static_cast<std::size_t>(parity) + 1] = 1;
  PolyGF_8u d = polyView(t.field, slots.data(), parity + 2, parity + 1);
  rsEuclid(lambda, omega, t, d, stop);
}

std::int32_t chienOnCode(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  if (locator.degree == 1) return rsLinearRoot(roots, locator, rs.n);
  const std::uint8_t* quadraticRoots = rsContextQuadraticRoots(rs);
  if (locator.degree == 2 && quadraticRoots != nullptr) return rsQuadraticRoots(roots, locator, rs.n, quadraticRoots);
  const PipelineLogs logs(rs);
  return rsChienSearch(roots, locator, rs.n, logs.domain());
}

bool forneyValues(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u& rs) {
  polyDeriveKernel(areas.locator, areas.locator);
  const PipelineLogs logs(rs);
  return rsForneyValues(areas.values, areas.roots(), count, areas.locator, areas.evaluator,
                        rs.field->logTable[rs.rootTable[0]], logs.domain());
}

bool correctionsCancelSyndromes(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u& rs) {
  return rsCorrectionsCancelSyndromes(areas.syndromeCopy, rsParity(rs), areas.roots(), areas.values, count,
                                      rs.field->logTable[rs.rootTable[0]], *rs.field);
}

void divideByErasureLocator(PolyGF_8u& sigma, const PolyGF_8u& lambda, const PolyGF_8u& gamma,
                            const RSDecodeContext_8u&) {
  alignas(16) std::array<std::uint8_t, 256 + 32> remainderSlots{};
  PolyGF_8u remainder = polyView(sigma.field, remainderSlots.data(), 256, 0);
  polyDivKernel(sigma, remainder, lambda, gamma);
}

constexpr CorrectionSteps kByteWiseSteps{modifySyndromes, mulByErasureLocator,        berlekampMassey,
                                         euclid,          chienOnCode,                forneyValues,
                                         correctionsCancelSyndromes, divideByErasureLocator};

// 1 + S_1 x + ... + S_p x^p, normalised.
void computeSyndromePolynomial(PolyGF_8u& s, const std::uint8_t* codeword, const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  const PipelineLogs logs(rs);
  rsComputeSyndromes(s.coeffs + 1, codeword, rs.n, rs.rootTable, parity, *rs.field, logs.domain());
  s.coeffs[0] = 1;
  s.degree = parity;
  polyNormalise(s);
}

}  // namespace

VokResult rsDecodeGeneric(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                          const RSDecodeContext_8u& rs, std::uint8_t* buffer) {
  const std::int32_t n = rs.n;
  WorkAreas areas = layOut(solver, erasures.count, rs, buffer);
  computeSyndromePolynomial(areas.syndromes, codeword, rs);
  bool corrected = true;
  std::int32_t count = 0;
  if (areas.syndromes.degree != 0) {
    std::memcpy(areas.syndromeCopy, areas.syndromes.coeffs + 1, static_cast<std::size_t>(rsParity(rs)));
    corrected = rsFindCorrections(solver, areas, erasures, rs, kByteWiseSteps, count);
  }
  if (!corrected) return vokErrDecodeFail;
  for (std::int32_t j = 0; j < count; ++j) codeword[n - 1 - areas.roots()[j]] ^= areas.values[j];
  return vokOk;
}

}  // namespace voks
