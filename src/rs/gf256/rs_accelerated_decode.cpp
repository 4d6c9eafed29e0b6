// Every polynomial of this path holds the composite images phi(c) of the
// coefficients c that the byte-wise pipeline holds. phi is a field
// isomorphism with phi(alpha^i) = beta^i, so the row's compositeExp and
// compositeLog tables serve as the exponent and logarithm tables of a field
// with q = 256, and the pipeline's solvers, Forney step and checks run
// unchanged on a field context that views them: every value, degree and
// decision is phi of, or equal to, the pipeline's. compositeLog[phi(v)] is
// the field's own logarithm of v, so the error values go back to the field
// through its exponent table.
//
// The work buffer, from its first 16-byte boundary, each area a whole number
// of 16-byte groups:
//
//   R        al(n)        not written (a codeword that is the work buffer
//                         lies here, so no area reaches it)
//   S        al(p + 1)    (Euclid: al(rho + p + 1)) the syndrome polynomial,
//                         then the modified syndromes (Euclid); after the
//                         Chien search, the root list
//   Omega    al(p + 1)    the evaluator
//   Lambda   al(p + 1)    the locator, then its derivative
//   scratch  7 al(p)      S_1..S_p kept for the correction check (A bytes),
//                         the error values (A), the evaluator's values at
//                         the roots (A), the roots' multiplier forms (4 A,
//                         the roots themselves first written into their
//                         last A bytes)
//
// Euclid's first dividend x^(p+1) lives in local storage.
//
// With many parity symbols the word is first divided by the generator g
// with the encoder's kernels: the remainder is the parity of its first k
// bytes plus its last p bytes, zero exactly for a codeword. Otherwise g
// vanishes at every root, so the syndromes are the remainder's values
// there, p coefficients instead of n. Either polynomial is read as it lies,
// highest power first and in the field's bytes.
#include "rs/gf256/rs_accelerated_decode.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/decode/rs_syndromes.hpp"
#include "rs/gf256/composite_kernels.hpp"
#include "rs/gf256/composite_quadratic.hpp"
#include "rs/gf256/gf256_decoder_tables.hpp"
#include "rs/gf256/rs_accelerated_encode.hpp"
#include "rs/gf256/rs_accelerated_erasures.hpp"
#include "rs/gf256/rs_accelerated_berlekamp_massey.hpp"
#include "rs/gf256/rs_accelerated_euclid.hpp"
#include "rs/rs_byte_order.hpp"

namespace voks {
namespace {

constexpr std::int32_t kGroup = 16;
constexpr std::size_t kLanes = 16;
// From this many parity symbols on, the syndromes are those of the word's
// remainder by g; below, the division costs more than the syndromes of the
// whole word.
constexpr std::int32_t kDividedParity = 16;
// Up to this many roots, the syndromes of a word as it lies beat staging it.
constexpr std::int32_t kWordSyndromesMax = 16;
// Below this many products, the correction check costs less one product at
// a time, by composite logarithms, than with the fixed costs of the 16-lane
// kernels; Forney's evaluations, whose kernel takes both polynomials in one
// pass, from fewer.
constexpr std::int32_t kFewProducts = 64;
constexpr std::int32_t kFewForneyProducts = 24;

std::uint32_t mod255(std::uint32_t e) { return e >= 255u ? e - 255u : e; }  // e < 510

// A field context over the composite tables of the decoder's row.
GFContext_8u compositeField(const RSDecodeContext_8u& rs) {
  GFContext_8u view{};
  view.id = CtxIdGF;
  view.m = 8;
  view.q = 256;
  view.generator = rs.field->generator;
  view.primitive = rs.compositeExp[1];
  view.expTable = rs.compositeExp;
  view.logTable = rs.compositeLog;
  return view;
}

// The areas after R (the first, al(n) bytes at the buffer's first 16-byte
// boundary, which the staging fills).
WorkAreas layOut(KeySolver solver, std::int32_t rho, const RSDecodeContext_8u& rs, const GFContext_8u* composite,
              std::uint8_t* buffer, std::uint8_t* dividend) {
  const std::int32_t parity = rsParity(rs);
  const std::int32_t syndromeSlots = solver == KeySolver::Euclid ? rho + parity + 1 : parity + 1;
  std::uint8_t* next = rsAlignUp16(buffer);
  const auto take = [&next](std::int32_t bytes) {
    std::uint8_t* area = next;
    next += rsAlign16(bytes);
    return area;
  };
  take(rs.n);
  WorkAreas areas{};
  areas.syndromes = polyView(composite, take(syndromeSlots), syndromeSlots, 0);
  areas.evaluator = polyView(composite, take(parity + 1), parity + 1, 0);
  areas.locator = polyView(composite, take(parity + 1), parity + 1, 0);
  areas.dividend = polyView(composite, dividend, parity + 2, 0);
  areas.syndromeCopy = next;
  areas.values = next + rsAlign16(parity);
  areas.scratch = next + 2 * rsAlign16(parity);
  return areas;
}

// S_j = the polynomial of a word (length field bytes, highest power first:
// the codeword or its remainder by g) at the composite image z_j of root j.
// Writes al(p) bytes. Up to kWordSyndromesMax roots the word is read as it
// lies, its bytes going to the composite representation in registers.
// Beyond, it is staged in local storage (reversed, zero to the end of its
// last group, composite) for the block kernel, whose passes serve 16 roots
// at a time: root j is r alpha^j, so its lane-uniform multiplier z_j^16 =
// beta^(16 (log r + j)) has its exponent stepped by 16 from root to root.
void computeSyndromes(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t length,
                      const RSDecodeContext_8u& rs, const CompositeKernels& kernels) {
  const std::int32_t parity = rsParity(rs);
  if (parity <= kWordSyndromesMax) {
    kernels.compositeWordSyndromes(syndromes, word, length, gf256DecoderNibbleImages(rs.powerMultipliers),
                                   rs.rootTable, parity);
    return;
  }
  alignas(16) std::array<std::uint8_t, 256> received;
  rsReverseInto(received.data(), word, length);
  std::memset(received.data() + length, 0, static_cast<std::size_t>(rsAlign16(length) - length));
  kernels.compositeConvert(received.data(), received.data(), length, rs.toComposite);
  alignas(16) std::array<std::uint8_t, 256> blockMultipliers{};
  std::uint32_t e = 16u * rs.field->logTable[rs.rootTable[0]] % 255u;
  for (std::int32_t j = 0; j < parity; ++j, e = mod255(e + 16u))
    blockMultipliers[static_cast<std::size_t>(j)] = rs.compositeExp[e];
  kernels.compositeSyndromes(syndromes, received.data(), length, blockMultipliers.data(), rs.rootMultipliers, parity);
}

// sum[0 .. count - 1] += bytes[0 .. count - 1], eight bytes a step; whether
// the sum is all zero.
bool addIsZero(std::uint8_t* sum, const std::uint8_t* bytes, std::int32_t count) {
  std::uint64_t any = 0;
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, sum + i, sizeof a);
    std::memcpy(&b, bytes + i, sizeof b);
    a ^= b;
    std::memcpy(sum + i, &a, sizeof a);
    any |= a;
  }
  for (; i < count; ++i) any |= sum[i] ^= bytes[i];
  return any == 0;
}

// The remainder of the codeword by g (p bytes, highest power first, in the
// field's own bytes): the parity of its message bytes plus its parity
// bytes. Whether it is zero, that is whether the word is a codeword.
bool remainderByGenerator(std::uint8_t* remainder, const std::uint8_t* codeword, const RSDecodeContext_8u& rs) {
  const std::int32_t k = rs.k, parity = rsParity(rs);
  // A view of the context's generator, only read.
  const PolyGF_8u generator =
      polyView(rs.field, const_cast<std::uint8_t*>(gf256DecoderGenerator(rs.powerMultipliers)), parity + 1, parity);
  rsAcceleratedParityOf(remainder, codeword, k, generator, gf256DecoderNibbleImages(rs.powerMultipliers),
                        cpuLevelInUse(), gf256DecoderParityPowers(rs.powerMultipliers, parity));
  return addIsZero(remainder, codeword + k, parity);
}

bool allZero(const std::uint8_t* bytes, std::int32_t count) {
  return std::all_of(bytes, bytes + count, [](std::uint8_t b) { return b == 0; });
}

// The positions of the zero bytes among the first count, in order, eight
// bytes at a time: the mask has the top bit of each zero byte set (its sums
// stay within their bytes, so the mask is exact), and its set bits are
// visited lowest first.
template <typename Found>
void forEachZero(const std::uint8_t* bytes, std::int32_t count, Found found) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  for (std::int32_t i = 0; i < count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);  // byte i + b at bits 8 b
    for (std::uint64_t zeros = ~(((word & kLow7) + kLow7) | word | kLow7); zeros != 0; zeros &= zeros - 1) {
      const std::int32_t position = i + std::countr_zero(zeros) / 8;
      if (position >= count) return;
      found(position);
    }
  }
}

// Lambda_0 + Lambda_1 x vanishes at the inverse of X = Lambda_1 / Lambda_0.
std::int32_t linearRoot(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  const std::uint32_t e = mod255(rs.compositeLog[locator.coeffs[1]] + 255u - rs.compositeLog[locator.coeffs[0]]);
  if (e >= static_cast<std::uint32_t>(rs.n)) return 0;
  roots[0] = static_cast<std::uint8_t>(e);
  return 1;
}

// With x = (Lambda_1 / Lambda_2) y, Lambda_0 + Lambda_1 x + Lambda_2 x^2 = 0
// becomes y^2 + y = Lambda_0 Lambda_2 / Lambda_1^2. Anything short of two
// distinct non-zero roots at the code's positions gives 0: with fewer roots
// than its degree the locator fails in any case. The roots are listed as the
// search lists them, the higher exponent first.
std::int32_t quadraticRoots(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  const std::uint8_t* log = rs.compositeLog;
  const std::uint8_t l0 = locator.coeffs[0], l1 = locator.coeffs[1], l2 = locator.coeffs[2];
  if (l0 == 0 || l1 == 0) return 0;  // a root at 0, or a double root
  const std::uint8_t c = rs.compositeExp[(log[l0] + log[l2] + 510u - 2u * log[l1]) % 255u];
  const std::uint8_t y = compositeQuadraticRoot[c];
  if (y == kNoQuadraticRoot) return 0;
  // y and y + 1 are both non-zero, as c is; e = -log x.
  const std::uint32_t logRatio = mod255(log[l1] + 255u - log[l2]);
  const std::uint32_t e0 = mod255(255u - mod255(logRatio + log[y]));
  const std::uint32_t e1 = mod255(255u - mod255(logRatio + log[y ^ 1u]));
  const auto n = static_cast<std::uint32_t>(rs.n);
  if (e0 >= n || e1 >= n) return 0;
  roots[0] = static_cast<std::uint8_t>(std::max(e0, e1));
  roots[1] = static_cast<std::uint8_t>(std::min(e0, e1));
  return 2;
}

// The locator at beta^i for the points i = 256 - n .. 255, the inverse
// locators of the exponents n - 1 .. 0 of the code's positions: the sum of
// the terms Lambda_j beta^(ij), 16 consecutive points per group.
std::int32_t chienOnCode(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  const std::int32_t degree = locator.degree;
  if (degree == 0) return 0;
  if (degree <= 2) return degree == 1 ? linearRoot(roots, locator, rs) : quadraticRoots(roots, locator, rs);
  const std::int32_t n = rs.n;
  const auto first = static_cast<std::uint32_t>(256 - n);
  // Term j has the lanes Lambda_j beta^(j first) (beta^l)^j: the powers of
  // the ratio beta^0 .. beta^15, whose multiplier forms open the
  // power-multiplier area.
  alignas(16) std::array<std::uint8_t, 16 * 255> lanes;
  std::array<std::uint8_t, 255> scalars, steps;
  // first j and 16 j modulo 255, stepped with j
  std::uint32_t shift = 0, step = 0;
  for (std::int32_t j = 1; j <= degree; ++j) {
    shift = mod255(shift + first);
    step = mod255(step + 16u);
    const std::uint8_t c = locator.coeffs[j];
    const auto t = static_cast<std::size_t>(j - 1);
    scalars[t] = c == 0 ? 0 : rs.compositeExp[mod255(rs.compositeLog[c] + shift)];
    steps[t] = rs.compositeExp[step];
  }
  const CompositeKernels& kernels = compositeKernels();
  kernels.compositeGeometricLanes(lanes.data(), scalars.data(), degree, rs.powerMultipliers);
  alignas(16) std::array<std::uint8_t, 256 + 8> values;
  values.fill(locator.coeffs[0]);
  kernels.compositePowerSums(values.data(), compositeGroups(n), lanes.data(), steps.data(), degree);
  std::int32_t found = 0;
  forEachZero(values.data(), n, [&](std::int32_t i) {
    if (found < degree) roots[found++] = static_cast<std::uint8_t>(n - 1 - i);
  });
  return found;
}

// Few products: the terms v X^b X^i one at a time by logarithms.
bool fewCorrectionsCancelSyndromes(WorkAreas& areas, std::int32_t count, std::uint32_t b,
                                   const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  std::uint8_t* syndromes = areas.syndromeCopy;
  const std::uint8_t* exp = rs.compositeExp;
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint8_t v = areas.values[j];
    if (v == 0) continue;
    const std::uint32_t e = areas.roots()[j];
    std::uint32_t logTerm = (rs.compositeLog[v] + e * b) % 255u;
    for (std::int32_t i = 0; i < parity; ++i) {
      syndromes[i] ^= exp[logTerm];
      logTerm = mod255(logTerm + e);
    }
  }
  return allZero(syndromes, parity);
}

// The corrections' values at the roots z_i = r alpha^i of the code: with
// X = beta^e, v z_i^e = v X^b X^i, a geometric sequence in i with ratio X
// from v X^b. Sixteen corrections per lane-wise pass, their sums added into
// the syndromes, which must all vanish.
bool correctionsCancelSyndromes(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u& rs) {
  const std::int32_t parity = rsParity(rs);
  const std::uint32_t b = rs.field->logTable[rs.rootTable[0]];
  if (count * parity < kFewProducts) return fewCorrectionsCancelSyndromes(areas, count, b, rs);
  const CompositeKernels& kernels = compositeKernels();
  for (std::int32_t first = 0; first < count; first += kGroup) {
    alignas(16) std::array<std::uint8_t, kLanes> initial{};
    alignas(16) std::array<std::uint8_t, 2 * kLanes> ratios{};  // X, then X^16
    alignas(16) std::array<std::uint8_t, 8 * kLanes> forms;
    for (std::int32_t j = first; j < std::min(first + kGroup, count); ++j) {
      const std::uint8_t v = areas.values[j];
      const std::uint32_t e = areas.roots()[j];
      const auto l = static_cast<std::size_t>(j - first);
      ratios[l] = rs.compositeExp[e];
      ratios[kLanes + l] = rs.compositeExp[16u * e % 255u];
      initial[l] = v == 0 ? 0 : rs.compositeExp[(rs.compositeLog[v] + e * b) % 255u];
    }
    kernels.compositeMultiplierForm(forms.data(), ratios.data(), 2 * kGroup);
    kernels.compositeGeometricRowSums(areas.syndromeCopy, parity, initial.data(), forms.data(),
                                      forms.data() + 4 * kLanes);
  }
  return allZero(areas.syndromeCopy, parity);
}

// p at beta^logY, logY <= 255, by Horner's rule on logarithms.
std::uint8_t evaluateByLogs(const PolyGF_8u& p, std::uint32_t logY, const RSDecodeContext_8u& rs) {
  std::uint8_t value = p.coeffs[p.degree];
  for (std::int32_t i = p.degree - 1; i >= 0; --i)
    value = static_cast<std::uint8_t>((value == 0 ? 0 : rs.compositeExp[mod255(rs.compositeLog[value] + logY)]) ^
                                      p.coeffs[i]);
  return value;
}

// omegaValues and derivativeValues := the evaluator and the derivative at
// the inverse locators Y = beta^(255-e) of the roots: with few products one
// root at a time, else both at once by the kernels.
void evaluateAtRoots(std::uint8_t* omegaValues, std::uint8_t* derivativeValues, WorkAreas& areas,
                     std::int32_t count, const RSDecodeContext_8u& rs) {
  const PolyGF_8u& omega = areas.evaluator;
  const PolyGF_8u& derivative = areas.locator;
  const std::uint8_t* roots = areas.roots();
  if (count * (derivative.degree + omega.degree) < kFewForneyProducts) {
    for (std::int32_t j = 0; j < count; ++j) {
      omegaValues[j] = evaluateByLogs(omega, 255u - roots[j], rs);
      derivativeValues[j] = evaluateByLogs(derivative, 255u - roots[j], rs);
    }
    return;
  }
  const CompositeKernels& kernels = compositeKernels();
  const std::int32_t alignedParity = rsAlign16(rsParity(rs));
  std::uint8_t* forms = areas.scratch + alignedParity;
  std::uint8_t* points = forms + 3 * alignedParity;
  for (std::int32_t j = 0; j < count; ++j) points[j] = rs.compositeExp[255 - roots[j]];
  std::memset(points + count, 0, static_cast<std::size_t>(rsAlign16(count) - count));
  kernels.compositeMultiplierForm(forms, points, count);
  const std::int32_t groups = compositeGroups(count);
  kernels.compositeEvalPair(omegaValues, omega.coeffs, omega.degree + 1, derivativeValues, derivative.coeffs,
                            derivative.degree + 1, forms, groups);
}

// X^(2-b) Omega(Y) / Lambda'(Y) by logarithms, composite logarithms being
// the field's own.
bool forneyValues(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u& rs) {
  std::uint8_t* omegaValues = areas.scratch;
  evaluateAtRoots(omegaValues, areas.values, areas, count, rs);
  const std::uint32_t b = rs.field->logTable[rs.rootTable[0]];
  const std::uint32_t a = (257u - b) % 255u;  // 2 - b
  const std::uint8_t* log = rs.compositeLog;
  const std::uint8_t* roots = areas.roots();
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint8_t den = areas.values[j];
    const std::uint8_t w = omegaValues[j];
    if (den == 0) return false;
    areas.values[j] = w == 0 ? 0 : rs.compositeExp[(a * roots[j] + log[w] + 255u - log[den]) % 255u];
  }
  return true;
}

constexpr CorrectionSteps kCompositeSteps{
    rsAcceleratedMulErasureFactors, rsAcceleratedBerlekampMassey,       rsAcceleratedEuclid, chienOnCode, forneyValues,
    correctionsCancelSyndromes,     rsAcceleratedDivideByErasureLocator};

}  // namespace

VokResult rsDecodeAccelerated(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                              const RSDecodeContext_8u& rs, std::uint8_t* buffer) {
  const std::int32_t n = rs.n;
  const std::int32_t parity = rsParity(rs);
  // A codeword ends the call here, before anything is laid out.
  alignas(16) std::array<std::uint8_t, 256> remainder;
  const bool divided = parity >= kDividedParity;
  if (divided && remainderByGenerator(remainder.data(), codeword, rs)) return vokOk;
  alignas(16) std::array<std::uint8_t, 256> syndromes;
  const CompositeKernels& kernels = compositeKernels();
  if (divided)
    computeSyndromes(syndromes.data(), remainder.data(), parity, rs, kernels);
  else
    computeSyndromes(syndromes.data(), codeword, n, rs, kernels);
  if (allZero(syndromes.data(), parity)) return vokOk;

  const GFContext_8u composite = compositeField(rs);
  alignas(16) std::array<std::uint8_t, 256 + kGroup> dividend;
  WorkAreas areas = layOut(solver, erasures.count, rs, &composite, buffer, dividend.data());
  std::memcpy(areas.syndromeCopy, syndromes.data(), static_cast<std::size_t>(rsAlign16(parity)));
  areas.syndromes.coeffs[0] = 1;
  std::memcpy(areas.syndromes.coeffs + 1, areas.syndromeCopy, static_cast<std::size_t>(parity));
  areas.syndromes.degree = parity;
  polyNormalise(areas.syndromes);
  std::int32_t count = 0;
  if (!rsFindCorrections(solver, areas, erasures, rs, kCompositeSteps, count)) return vokErrDecodeFail;
  const std::uint8_t* fieldExp = rs.field->expTable;
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint8_t v = areas.values[j];
    if (v != 0) codeword[n - 1 - areas.roots()[j]] ^= fieldExp[rs.compositeLog[v]];
  }
  return vokOk;
}

}  // namespace voks
