// The kernels with 128-bit byte shuffles: a shuffle by a vector of nibbles is
// 16 look-ups in one 16-entry table at once.
//
// Every function here carries the ssse3 target attribute instead of the file
// being compiled for SSSE3, so that no inline function of a shared header can
// come out of this file with SSSE3 instructions in it.
#include <tmmintrin.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/kernels/composite_euclid_rows.hpp"
#include "rs/gf256/kernels/composite_coset_syndromes.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_quotients.hpp"
#include "rs/gf256/kernels/ssse3/composite_kernels_ssse3.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"
#include "rs/gf256/field/gf16_tables.hpp"

#include "rs/gf256/kernels/composite_partial_groups.hpp"

namespace voks {
namespace {

using Vec = __m128i;

VOKS_TARGET_SSSE3 Vec loadAligned(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const Vec*>(p)); }
VOKS_TARGET_SSSE3 Vec loadAnywhere(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Vec*>(p)); }
VOKS_TARGET_SSSE3 void storeAligned(std::uint8_t* p, Vec v) { _mm_store_si128(reinterpret_cast<Vec*>(p), v); }
VOKS_TARGET_SSSE3 void storeAnywhere(std::uint8_t* p, Vec v) { _mm_storeu_si128(reinterpret_cast<Vec*>(p), v); }

VOKS_TARGET_SSSE3 Vec lowNibbles(Vec v) { return _mm_and_si128(v, _mm_set1_epi8(0x0F)); }
VOKS_TARGET_SSSE3 Vec highNibbles(Vec v) { return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F)); }
// Both halves hold nibbles, so the 16-bit shift moves no bit into the next
// byte.
VOKS_TARGET_SSSE3 Vec joinNibbles(Vec high, Vec low) { return _mm_or_si128(_mm_slli_epi16(high, 4), low); }
VOKS_TARGET_SSSE3 Vec lookUp(Vec table, Vec index) { return _mm_shuffle_epi8(table, index); }
VOKS_TARGET_SSSE3 Vec xor3(Vec a, Vec b, Vec c) { return _mm_xor_si128(_mm_xor_si128(a, b), c); }

std::size_t groupBytes(std::int32_t count) { return 16 * static_cast<std::size_t>(compositeGroups(count)); }

// phi is linear, so phi(a) = lowImages[a0] ^ highImages[a1]: two tables of
// the images of the 16 low and the 16 high nibble values, built once per call
// from the eight basis images.
struct NibbleImages {
  Vec low, high;
};

VOKS_TARGET_SSSE3 NibbleImages nibbleImagesOf(const std::uint8_t* toComposite) {
  const Vec values = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  NibbleImages images{_mm_setzero_si128(), _mm_setzero_si128()};
  for (int j = 0; j < 4; ++j) {
    const Vec bit = _mm_set1_epi8(static_cast<char>(1 << j));
    const Vec hasBit = _mm_cmpeq_epi8(_mm_and_si128(values, bit), bit);
    images.low = _mm_xor_si128(images.low, _mm_and_si128(hasBit, loadAligned(toComposite + 16 * j)));
    images.high = _mm_xor_si128(images.high, _mm_and_si128(hasBit, loadAligned(toComposite + 16 * (j + 4))));
  }
  return images;
}

VOKS_TARGET_SSSE3 void convert(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count,
                               const std::uint8_t* toComposite) {
  const NibbleImages images = nibbleImagesOf(toComposite);
  for (std::size_t i = 0; i < groupBytes(count); i += 16) {
    const Vec v = loadAligned(src + i);
    storeAligned(dst + i, _mm_xor_si128(lookUp(images.low, lowNibbles(v)), lookUp(images.high, highNibbles(v))));
  }
}

VOKS_TARGET_SSSE3 void multiplierForm(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count) {
  const Vec logs = loadAligned(gf16Log.data());
  const Vec times9 = loadAligned(gf16Mul.data() + 16 * kCompositeModulusConstant);
  for (std::int32_t g = 0; g < compositeGroups(count); ++g) {
    const Vec v = loadAligned(src + 16 * g);
    const Vec low = lowNibbles(v), high = highNibbles(v);
    std::uint8_t* form = dst + 64 * g;
    storeAligned(form, lookUp(logs, low));
    storeAligned(form + 16, lookUp(logs, high));
    storeAligned(form + 32, lookUp(logs, lookUp(times9, high)));
    storeAligned(form + 48, lookUp(logs, _mm_xor_si128(low, high)));
  }
}

// Row v is 16 copies of v: a coefficient's two nibbles and their sum are
// broadcast by loads, leaving the shuffle units to the products.
consteval std::array<std::uint8_t, 256> nibbleBroadcastTable() {
  std::array<std::uint8_t, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(i / 16);
  return table;
}
alignas(16) constexpr std::array<std::uint8_t, 256> kNibbleBroadcast = nibbleBroadcastTable();

VOKS_TARGET_SSSE3 Vec broadcastNibble(unsigned v) { return loadAligned(kNibbleBroadcast.data() + 16 * v); }

struct EvalTables {
  Vec logs, exps, fifteen;
};

VOKS_TARGET_SSSE3 EvalTables loadEvalTables() {
  return {loadAligned(gf16AccumulatorLog.data()), loadAligned(gf16Exp.data()), _mm_set1_epi8(15)};
}

// A logarithm of a point's multiplier form, and the same minus 15.
struct PointLog {
  Vec log, logMinus15;
};

// The parts of a point group's multiplier form that the products use: L0,
// L2 and L3 (see hornerStep).
struct PointGroup {
  PointLog l0, l2, l3;
};

VOKS_TARGET_SSSE3 PointLog pointLogOf(Vec log, const EvalTables& t) { return {log, _mm_sub_epi8(log, t.fifteen)}; }

VOKS_TARGET_SSSE3 PointLog loadPointLog(const std::uint8_t* logs, const EvalTables& t) {
  return pointLogOf(loadAligned(logs), t);
}

// The parts of a multiplier-form group.
VOKS_TARGET_SSSE3 PointGroup loadPoints(const std::uint8_t* forms, const EvalTables& t) {
  return {loadPointLog(forms, t), loadPointLog(forms + 32, t), loadPointLog(forms + 48, t)};
}

// The same parts, from a group of 16 point values.
VOKS_TARGET_SSSE3 PointGroup pointsOfValues(const std::uint8_t* values, const EvalTables& t) {
  const Vec logs = loadAligned(gf16Log.data());
  const Vec times9 = loadAligned(gf16Mul.data() + 16 * kCompositeModulusConstant);
  const Vec v = loadAligned(values);
  const Vec low = lowNibbles(v), high = highNibbles(v);
  return {pointLogOf(lookUp(logs, low), t), pointLogOf(lookUp(logs, lookUp(times9, high)), t),
          pointLogOf(lookUp(logs, _mm_xor_si128(low, high)), t)};
}

// y^(u + v) for an accumulator logarithm u and a point logarithm v: of the
// byte sums s = u + v and s - 15, the smaller one as unsigned bytes is s
// reduced modulo 15 when both logarithms are those of non-zero nibbles. A
// zero marker (0xE0 for u, 0xC0 for v) leaves both sums at 0x91 or above,
// top bit set, and the shuffle gives zero.
VOKS_TARGET_SSSE3 Vec expOfLogSum(const EvalTables& t, Vec u, const PointLog& v) {
  return lookUp(t.exps, _mm_min_epu8(_mm_add_epi8(u, v.log), _mm_add_epi8(u, v.logMinus15)));
}

// The running values at 16 points, as their low and high nibble vectors and
// the sum of the two.
struct Accumulator {
  Vec low, high, sum;
};

VOKS_TARGET_SSSE3 Accumulator accumulatorOf(Vec low, Vec high) { return {low, high, _mm_xor_si128(low, high)}; }

VOKS_TARGET_SSSE3 Accumulator broadcastCoefficient(std::uint8_t c) {
  const unsigned c0 = c & 0x0Fu, c1 = c >> 4u;
  return {broadcastNibble(c0), broadcastNibble(c1), broadcastNibble(c0 ^ c1)};
}

// acc := acc b + c, lane by lane, with three products where the nibble
// formula has four: P0 = a0 b0, P1 = a1 (9 b1) and P2 = (a0 + a1)(b0 + b1)
// give the low nibble P0 + P1, the high nibble a0 b1 + a1 (b0 + b1) =
// P0 + P2 and so their sum P1 + P2. The logarithms of 9 b1 and b0 + b1 are
// L2 and L3 of the form. Keeping the sum of the nibbles beside them keeps
// its exclusive or off the dependency chain from one step to the next.
VOKS_TARGET_SSSE3 void hornerStep(Accumulator& acc, const PointGroup& point, const EvalTables& t,
                                  const Accumulator& c) {
  const Vec p0 = expOfLogSum(t, lookUp(t.logs, acc.low), point.l0);
  const Vec p1 = expOfLogSum(t, lookUp(t.logs, acc.high), point.l2);
  const Vec p2 = expOfLogSum(t, lookUp(t.logs, acc.sum), point.l3);
  acc.low = xor3(p0, p1, c.low);
  acc.high = xor3(p0, p2, c.high);
  acc.sum = xor3(p1, p2, c.sum);
}

VOKS_TARGET_SSSE3 void storeAccumulator(std::uint8_t* dst, const Accumulator& acc) {
  storeAnywhere(dst, joinNibbles(acc.high, acc.low));
}

// One pass over the coefficients for Groups consecutive point groups: their
// dependency chains are independent, so the products of one fill the latency
// of the others'.
template <int Groups>
VOKS_TARGET_SSSE3 void evalPass(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                const std::uint8_t* points, const EvalTables& t) {
  PointGroup point[Groups];
  for (int g = 0; g < Groups; ++g) point[g] = pointsOfValues(points + 16 * g, t);
  const std::int32_t top = count > 1 ? count - 1 : 0;
  Accumulator acc[Groups];
  for (int g = 0; g < Groups; ++g) acc[g] = broadcastCoefficient(coeffs[top]);
  for (std::int32_t i = top - 1; i >= 0; --i) {
    const Accumulator c = broadcastCoefficient(coeffs[i]);
    for (int g = 0; g < Groups; ++g) hornerStep(acc[g], point[g], t, c);
  }
  for (int g = 0; g < Groups; ++g) storeAccumulator(dst + 16 * g, acc[g]);
}

// Four groups per pass, then two, then one.
VOKS_TARGET_SSSE3 void evalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                  const std::uint8_t* points, std::int32_t groups) {
  const EvalTables t = loadEvalTables();
  std::int32_t g = 0;
  for (; groups - g >= 4; g += 4) evalPass<4>(dst + 16 * g, coeffs, count, points + 16 * g, t);
  if (groups - g >= 2) {
    evalPass<2>(dst + 16 * g, coeffs, count, points + 16 * g, t);
    g += 2;
  }
  if (groups - g >= 1 || groups < 1) evalPass<1>(dst + 16 * g, coeffs, count, points + 16 * g, t);
}

VOKS_TARGET_SSSE3 void evalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA, std::uint8_t* dstB,
                                const std::uint8_t* b, std::int32_t countB, const std::uint8_t* points,
                                std::int32_t groups) {
  evalGroups(dstA, a, countA, points, groups);
  evalGroups(dstB, b, countB, points, groups);
}

// The two nibble tables of c, row c of compositeScalarTableRows.
struct ScalarTables {
  Vec low, high;
};

VOKS_TARGET_SSSE3 ScalarTables scalarTablesOf(std::uint8_t c) {
  const std::uint8_t* tables = compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
  return {loadAligned(tables), loadAligned(tables + 16)};
}

VOKS_TARGET_SSSE3 Vec mulByTables(Vec v, const ScalarTables& t) {
  return _mm_xor_si128(lookUp(t.low, lowNibbles(v)), lookUp(t.high, highNibbles(v)));
}

VOKS_TARGET_SSSE3 void berlekampMasseyStep(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                                           std::int32_t count, std::uint8_t delta, std::uint8_t inverse) {
  const ScalarTables byDelta = scalarTablesOf(delta);
  if (inverse == 0) {
    for (std::size_t i = 0; i < groupBytes(count); i += 16)
      storeAnywhere(next + i,
                    _mm_xor_si128(loadAnywhere(current + i), mulByTables(loadAnywhere(correction + i), byDelta)));
    return;
  }
  const ScalarTables byInverse = scalarTablesOf(inverse);
  for (std::size_t i = 0; i < groupBytes(count); i += 16) {
    const Vec c = loadAnywhere(current + i);
    storeAnywhere(next + i, _mm_xor_si128(c, mulByTables(loadAnywhere(correction + i), byDelta)));
    storeAnywhere(correction + i, mulByTables(c, byInverse));
  }
}

VOKS_TARGET_SSSE3 void scaleAddByTables(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count,
                                        const ScalarTables& t) {
  for (std::size_t i = 0; i < groupBytes(count); i += 16)
    storeAnywhere(dst + i, _mm_xor_si128(loadAnywhere(dst + i), mulByTables(loadAnywhere(src + i), t)));
}

VOKS_TARGET_SSSE3 void scaleAdd(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, std::uint8_t c) {
  scaleAddByTables(dst, src, count, scalarTablesOf(c));
}

// Each group is combined with itself moved up one byte, the lowest byte
// taking the top byte of the previous group as it was before the update.
VOKS_TARGET_SSSE3 void mulLinear(std::uint8_t* poly, std::int32_t len, std::uint8_t c) {
  const ScalarTables t = scalarTablesOf(c);
  Vec previous = _mm_setzero_si128();
  for (std::size_t i = 0; i < groupBytes(len + 1); i += 16) {
    const Vec old = loadAligned(poly + i);
    storeAligned(poly + i, _mm_xor_si128(old, mulByTables(_mm_alignr_epi8(old, previous, 15), t)));
    previous = old;
  }
}

// The same with the group moved up one and two bytes.
VOKS_TARGET_SSSE3 void mulQuadratic(std::uint8_t* poly, std::int32_t len, std::uint8_t a, std::uint8_t b) {
  const ScalarTables byA = scalarTablesOf(a), byB = scalarTablesOf(b);
  Vec previous = _mm_setzero_si128();
  for (std::size_t i = 0; i < groupBytes(len + 2); i += 16) {
    const Vec old = loadAligned(poly + i);
    storeAligned(poly + i, xor3(old, mulByTables(_mm_alignr_epi8(old, previous, 15), byA),
                                mulByTables(_mm_alignr_epi8(old, previous, 14), byB)));
    previous = old;
  }
}

// The rows in registers for all the factors: each group is combined with
// itself moved up one byte, the lowest byte taking the top byte of the group
// below as it was before the factor.
template <int Groups, int Rows>
VOKS_TARGET_SSSE3 void mulFactorsInRegisters(std::uint8_t* rows, const std::uint8_t* factors, std::int32_t count) {
  Vec v[Rows][Groups];
  for (int r = 0; r < Rows; ++r)
    for (int k = 0; k < Groups; ++k) v[r][k] = loadAnywhere(rows + 16 * (Groups * r + k));
  for (std::int32_t f = 0; f < count; ++f) {
    const ScalarTables t = scalarTablesOf(factors[f]);
    for (int r = 0; r < Rows; ++r) {
      for (int k = Groups - 1; k > 0; --k)
        v[r][k] = _mm_xor_si128(v[r][k], mulByTables(_mm_alignr_epi8(v[r][k], v[r][k - 1], 15), t));
      v[r][0] = _mm_xor_si128(v[r][0], mulByTables(_mm_slli_si128(v[r][0], 1), t));
    }
  }
  for (int r = 0; r < Rows; ++r)
    for (int k = 0; k < Groups; ++k) storeAnywhere(rows + 16 * (Groups * r + k), v[r][k]);
}

using MulFactors = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t);

template <int Rows, int... G>
constexpr std::array<MulFactors, sizeof...(G)> mulFactorsByGroups(std::integer_sequence<int, G...>) {
  return {&mulFactorsInRegisters<G + 1, Rows>...};
}

VOKS_TARGET_SSSE3 void mulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t rowCount,
                                  const std::uint8_t* factors, std::int32_t count) {
  static constexpr auto kOneRow = mulFactorsByGroups<1>(std::make_integer_sequence<int, kCompositeFactorGroups>{});
  static constexpr auto kTwoRows = mulFactorsByGroups<2>(std::make_integer_sequence<int, kCompositeFactorGroups>{});
  (rowCount == 1 ? kOneRow : kTwoRows)[static_cast<std::size_t>(groups - 1)](rows, factors, count);
}

// Syndromes by blocks. With R cut into blocks of 16 consecutive
// coefficients, R(z) = sum over lanes l of z^l A_l(z), A_l the lane sums
// sum over blocks b of R[16 b + l] (z^16)^b. Horner's rule over the blocks
// with the lane-uniform multiplier z^16 gives the 16 lane sums of a root in
// one vector, four roots per pass over the word. For a group of 16 roots the
// lane sums are then transposed, and Horner's rule over the lanes at the 16
// roots themselves gives their 16 values.
VOKS_TARGET_SSSE3 void laneSumsOfFour(std::uint8_t* dst, const std::uint8_t* received, std::int32_t blocks,
                                      const std::uint8_t* blockMultipliers) {
  ScalarTables tables[4];
  Vec sums[4];
  const Vec top = loadAligned(received + 16 * (blocks - 1));
  for (int r = 0; r < 4; ++r) {
    tables[r] = scalarTablesOf(blockMultipliers[r]);
    sums[r] = top;
  }
  for (std::int32_t b = blocks - 2; b >= 0; --b) {
    const Vec block = loadAligned(received + 16 * b);
    for (int r = 0; r < 4; ++r) sums[r] = _mm_xor_si128(mulByTables(sums[r], tables[r]), block);
  }
  for (int r = 0; r < 4; ++r) storeAligned(dst + 16 * r, sums[r]);
}

// Row c of the result is column c of the 16 x 16 byte matrix.
VOKS_TARGET_SSSE3 void transpose16(Vec rows[16]) {
  for (int round = 0; round < 4; ++round) {
    Vec next[16];
    for (int i = 0; i < 8; ++i) {
      next[2 * i] = _mm_unpacklo_epi8(rows[i], rows[i + 8]);
      next[2 * i + 1] = _mm_unpackhi_epi8(rows[i], rows[i + 8]);
    }
    for (int i = 0; i < 16; ++i) rows[i] = next[i];
  }
}

VOKS_TARGET_SSSE3 void foldLaneSums(std::uint8_t* dst, const std::uint8_t* laneSums, const std::uint8_t* rootForms) {
  const EvalTables t = loadEvalTables();
  Vec columns[16];
  for (int r = 0; r < 16; ++r) columns[r] = loadAligned(laneSums + 16 * r);
  transpose16(columns);
  const PointGroup roots = loadPoints(rootForms, t);
  Accumulator acc = accumulatorOf(lowNibbles(columns[15]), highNibbles(columns[15]));
  for (int l = 14; l >= 0; --l)
    hornerStep(acc, roots, t, accumulatorOf(lowNibbles(columns[l]), highNibbles(columns[l])));
  storeAccumulator(dst, acc);
}

VOKS_TARGET_SSSE3 void syndromes(std::uint8_t* dst, const std::uint8_t* received, std::int32_t n,
                                 const std::uint8_t* blockMultipliers, const std::uint8_t* rootMultipliers,
                                 std::int32_t count) {
  const std::int32_t blocks = compositeGroups(n);
  for (std::int32_t g = 0; g < compositeGroups(count); ++g) {
    alignas(16) std::uint8_t laneSums[256];
    const std::int32_t live = std::clamp(count - 16 * g, 0, 16);
    for (int r = 0; r < live; r += 4)
      laneSumsOfFour(laneSums + 16 * r, received, blocks, blockMultipliers + 16 * g + r);
    if (live < 16) std::memset(laneSums + 16 * live, 0, static_cast<std::size_t>(16 * (16 - live)));
    foldLaneSums(dst + 16 * g, laneSums, rootMultipliers + 64 * g);
  }
}

// Syndromes of a word as it lies, highest power first: Horner's rule over
// its blocks of 16 bytes with the lane-uniform multiplier z^16 leaves lane l
// with the sum A_l of the coefficients whose powers are 15 - l modulo 16,
// (z^16)-weighted, so R(z) = sum over l of z^(15 - l) A_l. A first partial
// block takes the top lanes, zeros (leading zero coefficients) below. The
// lanes fold in four halvings: the upper half plus z^8 times the lower half
// moved up keeps those weights on lanes 8 .. 15, and so on with z^4, z^2 and
// z, leaving R(z) in lane 15. Up to four roots per pass over the word.

VOKS_TARGET_SSSE3 Vec applyImages(const NibbleImages& map, Vec v) {
  return _mm_xor_si128(lookUp(map.low, lowNibbles(v)), lookUp(map.high, highNibbles(v)));
}

template <int Roots>
[[gnu::always_inline]] VOKS_TARGET_SSSE3 inline void addWordBlock(Vec (&sums)[Roots], const ScalarTables (&step)[Roots],
                                                                  const NibbleImages& phi, Vec bytes) {
  const Vec block = applyImages(phi, bytes);
  for (int r = 0; r < Roots; ++r) sums[r] = _mm_xor_si128(mulByTables(sums[r], step[r]), block);
}

template <int Roots>
VOKS_TARGET_SSSE3 void wordSyndromesPass(std::uint8_t* values, const std::uint8_t* word, std::int32_t n,
                                         const NibbleImages& phi, const std::uint8_t* rootPowers) {
  ScalarTables step[Roots];
  Vec sums[Roots];
  for (int r = 0; r < Roots; ++r) {
    step[r] = scalarTablesOf(rootPowers[r]);
    sums[r] = _mm_setzero_si128();
  }
  const std::int32_t head = n % 16;
  if (head != 0) addWordBlock(sums, step, phi, headBlock(word, n, head));
  for (std::int32_t i = head; i < n; i += 16) addWordBlock(sums, step, phi, loadAnywhere(word + i));
  for (int r = 0; r < Roots; ++r) {
    Vec v = sums[r];
    const std::uint8_t* fold = rootPowers + r;
    constexpr std::size_t kRow = kWordRootPowerRow;
    v = _mm_xor_si128(v, _mm_slli_si128(mulByTables(v, scalarTablesOf(fold[kRow])), 8));
    v = _mm_xor_si128(v, _mm_slli_si128(mulByTables(v, scalarTablesOf(fold[2 * kRow])), 4));
    v = _mm_xor_si128(v, _mm_slli_si128(mulByTables(v, scalarTablesOf(fold[3 * kRow])), 2));
    v = _mm_xor_si128(v, _mm_slli_si128(mulByTables(v, scalarTablesOf(fold[4 * kRow])), 1));
    values[r] = static_cast<std::uint8_t>(_mm_extract_epi16(v, 7) >> 8);
  }
}

// Row e of rows (kWordRootPowerRow bytes each) := z_j^(16 >> e) at byte j,
// z_j = phi(roots[j]), over the groups that count touches: z in the last
// row, each row up the square of the one below.
VOKS_TARGET_SSSE3 void wordRootPowers(std::uint8_t* rows, const std::uint8_t* roots, std::int32_t count,
                                      const NibbleImages& phi) {
  const NibbleImages square{loadAligned(compositeSquareImages.data()), loadAligned(compositeSquareImages.data() + 16)};
  for (std::size_t i = 0; i < groupBytes(count); i += 16) {
    Vec power = applyImages(phi, loadAligned(roots + i));
    for (int e = 4; e >= 0; --e, power = applyImages(square, power))
      storeAligned(rows + kWordRootPowerRow * static_cast<std::size_t>(e) + i, power);
  }
}

VOKS_TARGET_SSSE3 void wordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                     const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count) {
  using Pass = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const NibbleImages&, const std::uint8_t*);
  constexpr Pass kPasses[] = {wordSyndromesPass<1>, wordSyndromesPass<2>, wordSyndromesPass<3>,
                              wordSyndromesPass<4>};
  const NibbleImages phi{loadAligned(nibbleImages), loadAligned(nibbleImages + 16)};
  alignas(16) std::uint8_t rows[5 * kWordRootPowerRow];
  wordRootPowers(rows, roots, count, phi);
  alignas(16) std::uint8_t values[256] = {};
  for (std::int32_t j = 0; j < count; j += 4)
    kPasses[std::min(count - j, 4) - 1](values + j, word, n, phi, rows + j);
  std::memcpy(dst, values, groupBytes(count));
}

// One term at a time, its 16 lanes kept in a register and stepped by the
// lane-uniform multiplier from group to group.
VOKS_TARGET_SSSE3 void powerSums(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                                 const std::uint8_t* steps, std::int32_t terms) {
  for (std::int32_t t = 0; t < terms; ++t) {
    const ScalarTables step = scalarTablesOf(steps[t]);
    Vec lanes = loadAligned(initial + 16 * t);
    for (std::int32_t g = 0; g < groups; ++g) {
      storeAnywhere(dst + 16 * g, _mm_xor_si128(loadAnywhere(dst + 16 * g), lanes));
      lanes = mulByTables(lanes, step);
    }
  }
}

VOKS_TARGET_SSSE3 void zeroMasks(std::uint16_t* masks, const std::uint8_t* values, std::int32_t count) {
  const Vec zero = _mm_setzero_si128();
  const std::int32_t groups = compositeGroups(count);
  for (std::int32_t g = 0; g < groups; ++g)
    masks[g] = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(loadAnywhere(values + 16 * g), zero)));
}

// The powers of the ratio by one lane-wise product each, then each term's
// scalar by its two nibble tables.
VOKS_TARGET_SSSE3 void geometricLanes(std::uint8_t* lanes, const std::uint8_t* scalars, std::int32_t terms,
                                      const std::uint8_t* ratioForms) {
  const EvalTables t = loadEvalTables();
  const PointGroup ratio = loadPoints(ratioForms, t);
  const Accumulator zero = broadcastCoefficient(0);
  Accumulator power = broadcastCoefficient(1);
  for (std::int32_t k = 0; k < terms; ++k) {
    hornerStep(power, ratio, t, zero);
    storeAligned(lanes + 16 * k, mulByTables(joinNibbles(power.high, power.low), scalarTablesOf(scalars[k])));
  }
}

}  // namespace

void ssse3FoldLaneSums(std::uint8_t* dst, const std::uint8_t* laneSums, const std::uint8_t* rootForms) {
  foldLaneSums(dst, laneSums, rootForms);
}

void ssse3WordRootPowers(std::uint8_t* rows, const std::uint8_t* roots, std::int32_t count,
                         const std::uint8_t* nibbleImages) {
  wordRootPowers(rows, roots, count, {loadAligned(nibbleImages), loadAligned(nibbleImages + 16)});
}

constexpr CompositeKernels kSsse3Kernels{CpuLevel::ssse3,
                                         kTableProductHornerGroups,
                                         kTableProductDividedParity,
                                         kTableProductWordSyndromeRoots,
                                         0,
                                         kTableProductFormulaRootsDegree,
                                         convert,
                                         multiplierForm,
                                         evalGroups,
                                         evalPair,
                                         syndromes,
                                         wordSyndromes,
                                         scalarCompositeCosetSyndromes,
                                         powerSums,
                                         zeroMasks,
                                         geometricLanes,
                                         berlekampMasseyStep,
                                         scaleAdd,
                                         mulLinear,
                                         mulQuadratic,
                                         ssse3CompositeBerlekampMasseyIterations,
                                         {mulFactors, mulFactors},
                                         scalarCompositeQuotients,
                                         euclidByScaleAdds<scaleAdd>};

const CompositeKernels compositeKernelsSsse3 = kSsse3Kernels;

}  // namespace voks
