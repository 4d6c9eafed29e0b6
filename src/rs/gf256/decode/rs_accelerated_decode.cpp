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
//   Lambda   al(p + 1)    the locator
//   scratch  7 al(p)      the error values (A bytes), the evaluator's values
//                         at the roots (A), the inverse locators of the roots
//                         (A), the factors X^(2-b) (A); the last 3 A bytes
//                         are not used
//
// Euclid's first dividend x^(p+1) lives in local storage.
//
// From the kernels' dividedParity on (many parity symbols, at the levels
// whose products are table look-ups) the word is first divided by the
// generator g with the level's division kernel: the remainder is the parity
// of its first k bytes plus its last p bytes, zero exactly for a codeword.
// Otherwise g vanishes at every root, so the syndromes are the remainder's
// values there, p coefficients instead of n. Either polynomial is read as it lies,
// highest power first and in the field's bytes.
#include "rs/gf256/decode/rs_accelerated_decode.hpp"

#include <array>
#include <cstring>

#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/decode/rs_syndromes.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/field/gf256_decoder_tables.hpp"
#include "rs/gf256/field/gf256_exponents.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/rs_accelerated_parity.hpp"
#include "rs/gf256/decode/rs_accelerated_erasures.hpp"
#include "rs/gf256/decode/rs_accelerated_berlekamp_massey.hpp"
#include "rs/gf256/decode/rs_accelerated_chien.hpp"
#include "rs/gf256/decode/rs_accelerated_euclid.hpp"
#include "rs/gf256/decode/rs_accelerated_groups.hpp"
#include "rs/rs_byte_order.hpp"

namespace voks {
namespace {

// Below this many products, Forney's evaluations cost less one product at a
// time, by composite logarithms, than with the fixed costs of the 16-lane
// kernel.
constexpr std::int32_t kFewForneyProducts = 24;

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
                 std::uint8_t* buffer) {
  const std::int32_t parity = rsParity(rs);
  const std::int32_t syndromeSlots = solver == KeySolver::Euclid ? rho + parity + 1 : parity + 1;
  std::uint8_t* next = rsAlignUp16(buffer);
  const auto take = [&next](std::int32_t bytes) {
    std::uint8_t* area = next;
    next += rsAlign16(bytes);
    return area;
  };
  take(rs.n);
  std::uint8_t* syndromes = take(syndromeSlots);
  std::uint8_t* evaluator = take(parity + 1);
  std::uint8_t* locator = take(parity + 1);
  // One aggregate, built in the caller's object (see polyView).
  return WorkAreas{.syndromes = polyView(composite, syndromes, syndromeSlots, 0),
                   .evaluator = polyView(composite, evaluator, parity + 1, 0),
                   .locator = polyView(composite, locator, parity + 1, 0),
                   .syndromeCopy = nullptr,
                   .values = next,
                   .scratch = next + rsAlign16(parity)};
}

// S_j = the polynomial of a word (length field bytes, highest power first:
// the codeword or its remainder by g) at the composite image z_j of root j.
// Writes al(p) bytes. Up to the kernels' wordSyndromeRoots the word is read
// as it lies, its bytes going to the composite representation in registers.
// Beyond, it is staged in local storage (reversed, zero to the end of its
// last group, composite) for the block kernel, whose passes serve 16 roots
// at a time: root j is r alpha^j, so its lane-uniform multiplier z_j^16 =
// beta^(16 (log r + j)) has its exponent stepped by 16 from root to root.
void computeSyndromes(std::uint8_t* syndromes, const std::uint8_t* word, std::int32_t length,
                      const RSDecodeContext_8u& rs, const CompositeKernels& kernels) {
  const std::int32_t parity = rsParity(rs);
  const std::uint8_t* cosets = gf256DecoderRootCosets(rs.powerMultipliers);
  if (cosets[kCosetCountAt] != 0 && cosets[kCosetCountAt] <= kernels.cosetSyndromeCosets) {
    kernels.compositeCosetSyndromes(syndromes, word, length, gf256DecoderNibbleImages(rs.powerMultipliers),
                                    rs.rootTable, parity, cosets);
    return;
  }
  if (parity <= kernels.wordSyndromeRoots) {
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
bool remainderByGenerator(std::uint8_t* remainder, const std::uint8_t* codeword, const RSDecodeContext_8u& rs,
                          CpuLevel level) {
  const std::int32_t k = rs.k, parity = rsParity(rs);
  // A view of the context's generator, only read.
  const PolyGF_8u generator =
      polyView(rs.field, const_cast<std::uint8_t*>(gf256DecoderGenerator(rs.powerMultipliers)), parity + 1, parity);
  rsAcceleratedParityOf(remainder, codeword, k, generator, gf256DecoderNibbleImages(rs.powerMultipliers), level,
                        gf256DecoderParityPowers(rs.powerMultipliers, parity));
  return addIsZero(remainder, codeword + k, parity);
}

// Eight bytes a step.
bool allZero(const std::uint8_t* bytes, std::int32_t count) {
  std::uint64_t any = 0;
  std::int32_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    any |= word;
  }
  for (; i < count; ++i) any |= bytes[i];
  return any == 0;
}

// Whether the corrections cancel every syndrome, decided by the evaluator's
// degree. The list holds at most p roots: Berlekamp-Massey's locator has at
// most p coefficients past its constant term, and Euclid's error locator
// has degree at most p - floor((p + rho) / 2) <= p - rho beside the rho
// erasures. The locator is Lambda_0 times the product of (1 + X_i x) over the
// count listed roots, all distinct, and the evaluator is
// Omega = Lambda (1 + S) mod x^(p+1). The corrections' own syndromes
// E_j = sum_i Y_i X_i^(b+j-1) give Lambda (1 + E) = Lambda + P mod x^(p+1),
// P = Lambda_0 sum_i Y_i X_i^b x prod_(k != i) (1 + X_k x), of degree at most
// count; Forney's values are those for which Omega and Lambda + P agree at
// the count points 1 / X_i. So if E = S, Omega = Lambda + P has degree at
// most count. Conversely, if it has, Omega - Lambda - P is a multiple of
// Lambda of degree at most count, c Lambda, and c = 0 from the constant
// terms (Omega_0 = Lambda_0, P_0 = 0); then Lambda (1 + S) = Lambda (1 + E)
// mod x^(p+1), and Lambda_0 != 0 gives E = S.
bool correctionsCancelSyndromes(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u&) {
  polyNormalise(areas.evaluator);
  return areas.evaluator.degree <= count;
}

// The derivative of Lambda (degree >= 1), its degree coefficients: in
// characteristic 2 coefficient i is Lambda_(i+1) for even i and zero for odd
// i, so each 8-byte step is Lambda's bytes moved down by one with the odd
// ones cleared. Reads Lambda in whole 8-byte steps, within its al(p + 1)
// slots.
struct LocatorDerivative {
  alignas(16) std::array<std::uint8_t, 256> coeffs;
  std::int32_t count;

  explicit LocatorDerivative(const PolyGF_8u& lambda) : count(lambda.degree) {
    for (std::int32_t i = 0; i < count; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, lambda.coeffs + i, sizeof word);
      word = (word >> 8) & 0x00FF00FF00FF00FFu;
      std::memcpy(coeffs.data() + i, &word, sizeof word);
    }
  }
};

// p (count coefficients, at least 1) at beta^logY, logY <= 255, by Horner's
// rule on logarithms.
std::uint8_t evaluateByLogs(const std::uint8_t* coeffs, std::int32_t count, std::uint32_t logY,
                            const RSDecodeContext_8u& rs) {
  std::uint8_t value = coeffs[count - 1];
  for (std::int32_t i = count - 2; i >= 0; --i)
    value = static_cast<std::uint8_t>((value == 0 ? 0 : rs.compositeExp[mod255(rs.compositeLog[value] + logY)]) ^
                                      coeffs[i]);
  return value;
}

// The exponent of the factor X^(2-b) = beta^(a e) of the root at falling
// exponent e, a = 2 - b modulo 255: a e is below 2^16, and 256 = 1 modulo
// 255.
std::uint32_t factorLog(std::uint32_t a, std::uint32_t e) {
  const std::uint32_t product = a * e;
  return mod255((product & 0xFFu) + (product >> 8));
}

// With few products, each root's value one at a time by composite
// logarithms, Omega and Lambda' at Y = beta^(255-e) by Horner's rule.
bool forneyValuesByLogs(WorkAreas& areas, const LocatorDerivative& derivative, std::int32_t count, std::uint32_t a,
                        const RSDecodeContext_8u& rs) {
  const PolyGF_8u& omega = areas.evaluator;
  const std::uint8_t* roots = areas.roots();
  const std::uint8_t* exp = rs.compositeExp;
  const std::uint8_t* log = rs.compositeLog;
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint32_t e = roots[j];
    const std::uint8_t numerator = evaluateByLogs(omega.coeffs, omega.degree + 1, 255u - e, rs);
    const std::uint8_t denominator = evaluateByLogs(derivative.coeffs.data(), derivative.count, 255u - e, rs);
    if (denominator == 0) return false;
    areas.values[j] =
        numerator == 0 ? 0 : exp[mod255(mod255(log[numerator] + 255u - log[denominator]) + factorLog(a, e))];
  }
  return true;
}

// X^(2-b) Omega(Y) / Lambda'(Y), all roots at once; a constant locator has
// a zero derivative, so it has no roots to correct. Beyond a few products
// the kernels evaluate both polynomials at the points Y = beta^(255-e) and
// divide.
bool forneyValues(WorkAreas& areas, std::int32_t count, const RSDecodeContext_8u& rs) {
  if (areas.locator.degree == 0) return count == 0;
  const std::uint32_t b = rs.field->logTable[rs.rootTable[0]];
  const std::uint32_t a = (257u - b) % 255u;  // 2 - b
  const LocatorDerivative derivative(areas.locator);
  if (count * (derivative.count + areas.evaluator.degree) < kFewForneyProducts)
    return forneyValuesByLogs(areas, derivative, count, a, rs);
  const std::int32_t alignedParity = rsAlign16(rsParity(rs));
  std::uint8_t* points = areas.scratch + alignedParity;
  std::uint8_t* factors = points + alignedParity;
  const std::uint8_t* exp = rs.compositeExp;
  const std::uint8_t* roots = areas.roots();
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint32_t e = roots[j];
    points[j] = exp[255u - e];
    factors[j] = exp[factorLog(a, e)];
  }
  std::memset(points + count, 0, static_cast<std::size_t>(rsAlign16(count) - count));
  const CompositeKernels& kernels = compositeKernels();
  const PolyGF_8u& omega = areas.evaluator;
  std::uint8_t* values = areas.values;
  kernels.compositeEvalPair(areas.scratch, omega.coeffs, omega.degree + 1, values, derivative.coeffs.data(),
                            derivative.count, points, compositeGroups(count));
  return kernels.compositeQuotients(values, areas.scratch, values, factors, count);
}

constexpr CorrectionSteps kCompositeSteps{rsAcceleratedModifySyndromes, rsAcceleratedMulByErasureLocator,
                                          rsAcceleratedBerlekampMassey, rsAcceleratedEuclid,
                                          rsAcceleratedChienSearch,     forneyValues,
                                          correctionsCancelSyndromes,   rsAcceleratedDivideByErasureLocator};

}  // namespace

VokResult rsDecodeAccelerated(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                              const RSDecodeContext_8u& rs, std::uint8_t* buffer) {
  const std::int32_t n = rs.n;
  const std::int32_t parity = rsParity(rs);
  // A codeword ends the call here, before anything is laid out.
  const CompositeKernels& kernels = compositeKernels();
  alignas(16) std::array<std::uint8_t, 256> remainder;
  const bool divided = parity >= kernels.dividedParity;
  if (divided && remainderByGenerator(remainder.data(), codeword, rs, kernels.level)) return vokOk;
  alignas(16) std::array<std::uint8_t, 256> syndromes;
  if (divided)
    computeSyndromes(syndromes.data(), remainder.data(), parity, rs, kernels);
  else
    computeSyndromes(syndromes.data(), codeword, n, rs, kernels);
  if (allZero(syndromes.data(), parity)) return vokOk;

  const GFContext_8u composite = compositeField(rs);
  WorkAreas areas = layOut(solver, erasures.count, rs, &composite, buffer);
  areas.syndromes.degree = placeAfterFirst(areas.syndromes.coeffs, 1, syndromes.data(), parity);
  std::int32_t count = 0;
  if (!rsFindCorrections(solver, areas, erasures, rs, kCompositeSteps, count)) return vokErrDecodeFail;
  const std::uint8_t* fieldExp = rs.field->expTable;
  const std::uint8_t* log = rs.compositeLog;
  const std::uint8_t* values = areas.values;
  const std::uint8_t* roots = areas.roots();
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint8_t v = values[j];
    if (v != 0) codeword[n - 1 - roots[j]] ^= fieldExp[log[v]];
  }
  return vokOk;
}

}  // namespace voks
