// The AVX2 kernels: a 256-bit byte shuffle looks up each 128-bit half in its
// own half of the table register, so two 16-byte groups with two different
// tables are served by one instruction.
//
// Every function carries the avx2 target attribute instead of the file being
// compiled for AVX2, so that no inline function of a shared header can come
// out of this file with AVX2 instructions in it.
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/avx2/composite_kernels_avx2.hpp"
#include "rs/gf256/kernels/composite_quotients.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"
#include "rs/gf256/field/gf16_tables.hpp"
#include "rs/gf256/kernels/ssse3/composite_kernels_ssse3.hpp"

#include "rs/gf256/kernels/composite_partial_groups.hpp"

namespace voks {
namespace {

using Wide = __m256i;
using Half = __m128i;

VOKS_TARGET_AVX2 Half loadHalf(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const Half*>(p)); }
VOKS_TARGET_AVX2 Half loadHalfAnywhere(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const Half*>(p));
}
VOKS_TARGET_AVX2 Wide bothHalves(Half v) { return _mm256_broadcastsi128_si256(v); }
VOKS_TARGET_AVX2 Wide halves(Half low, Half high) { return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1); }

// The two nibble tables of c, row c of compositeScalarTableRows.
struct HalfTables {
  Half low, high;
};

VOKS_TARGET_AVX2 HalfTables tablesOf(std::uint8_t c) {
  const std::uint8_t* tables = compositeScalarTableRows.data() + kCompositeScalarTableRow * c;
  return {loadHalf(tables), loadHalf(tables + 16)};
}

// The tables of two elements, one per half.
struct WideTables {
  Wide low, high;
};

VOKS_TARGET_AVX2 WideTables tablesOf(std::uint8_t lowHalf, std::uint8_t highHalf) {
  const HalfTables a = tablesOf(lowHalf), b = tablesOf(highHalf);
  return {halves(a.low, b.low), halves(a.high, b.high)};
}

VOKS_TARGET_AVX2 WideTables broadcastTablesOf(std::uint8_t c) {
  const HalfTables t = tablesOf(c);
  return {bothHalves(t.low), bothHalves(t.high)};
}

VOKS_TARGET_AVX2 Wide mulByTables(Wide v, const WideTables& t) {
  const Wide nibbles = _mm256_set1_epi8(0x0F);
  const Wide low = _mm256_and_si256(v, nibbles), high = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibbles);
  return _mm256_xor_si256(_mm256_shuffle_epi8(t.low, low), _mm256_shuffle_epi8(t.high, high));
}

// The lane sums of eight roots (see the SSSE3 kernel): Horner's rule over the
// blocks with z^16, two roots per register, one block load for all eight.
VOKS_TARGET_AVX2 void laneSumsOfEight(std::uint8_t* dst, const std::uint8_t* received, std::int32_t blocks,
                                      const std::uint8_t* blockMultipliers) {
  WideTables tables[4];
  Wide sums[4];
  const Wide top = bothHalves(loadHalf(received + 16 * (blocks - 1)));
  for (int r = 0; r < 4; ++r) {
    tables[r] = tablesOf(blockMultipliers[2 * r], blockMultipliers[2 * r + 1]);
    sums[r] = top;
  }
  for (std::int32_t b = blocks - 2; b >= 0; --b) {
    const Wide block = bothHalves(loadHalf(received + 16 * b));
    for (int r = 0; r < 4; ++r) sums[r] = _mm256_xor_si256(mulByTables(sums[r], tables[r]), block);
  }
  for (int r = 0; r < 4; ++r) _mm256_store_si256(reinterpret_cast<Wide*>(dst + 32 * r), sums[r]);
}

// The lane sums of a group's first live roots, eight per pass, and zero
// rows for the rest of its 16: roots past the count contribute zero.
VOKS_TARGET_AVX2 void laneSumsOfRoots(std::uint8_t* laneSums, const std::uint8_t* received, std::int32_t blocks,
                                      const std::uint8_t* blockMultipliers, std::int32_t live) {
  for (int r = 0; r < live; r += 8) laneSumsOfEight(laneSums + 16 * r, received, blocks, blockMultipliers + r);
  if (live < 16) std::memset(laneSums + 16 * live, 0, static_cast<std::size_t>(16 * (16 - live)));
}

// The syndromes of a word as it lies (see the SSSE3 kernel), two roots per
// register, each half with its own tables, the block in both halves.
template <int Pairs>
[[gnu::always_inline]] VOKS_TARGET_AVX2 inline void addWordBlock(Wide (&sums)[Pairs], const WideTables (&step)[Pairs],
                                                                 const WideTables& phi, Half bytes) {
  const Wide block = mulByTables(bothHalves(bytes), phi);
  for (int r = 0; r < Pairs; ++r) sums[r] = _mm256_xor_si256(mulByTables(sums[r], step[r]), block);
}

// Roots 0 .. roots - 1 of rootPowers, in Pairs registers.
template <int Pairs>
VOKS_TARGET_AVX2 void wordSyndromesPass(std::uint8_t* values, const std::uint8_t* word, std::int32_t n,
                                        const WideTables& phi, const std::uint8_t* rootPowers, std::int32_t roots) {
  WideTables step[Pairs];
  Wide sums[Pairs];
  for (int r = 0; r < Pairs; ++r) {
    step[r] = tablesOf(rootPowers[2 * r], rootPowers[2 * r + 1]);
    sums[r] = _mm256_setzero_si256();
  }
  const std::int32_t head = n % 16;
  if (head != 0) addWordBlock(sums, step, phi, headBlock(word, n, head));
  for (std::int32_t i = head; i < n; i += 16) addWordBlock(sums, step, phi, loadHalfAnywhere(word + i));
  for (int r = 0; r < Pairs; ++r) {
    Wide v = sums[r];
    const std::uint8_t* fold = rootPowers + 2 * r;
    constexpr std::size_t kRow = kWordRootPowerRow;
    v = _mm256_xor_si256(v, _mm256_slli_si256(mulByTables(v, tablesOf(fold[kRow], fold[kRow + 1])), 8));
    v = _mm256_xor_si256(v, _mm256_slli_si256(mulByTables(v, tablesOf(fold[2 * kRow], fold[2 * kRow + 1])), 4));
    v = _mm256_xor_si256(v, _mm256_slli_si256(mulByTables(v, tablesOf(fold[3 * kRow], fold[3 * kRow + 1])), 2));
    v = _mm256_xor_si256(v, _mm256_slli_si256(mulByTables(v, tablesOf(fold[4 * kRow], fold[4 * kRow + 1])), 1));
    values[2 * r] = static_cast<std::uint8_t>(_mm256_extract_epi8(v, 15));
    if (2 * r + 1 < roots) values[2 * r + 1] = static_cast<std::uint8_t>(_mm256_extract_epi8(v, 31));
  }
}

VOKS_TARGET_AVX2 Wide loadWide(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const Wide*>(p)); }
VOKS_TARGET_AVX2 void storeWide(std::uint8_t* p, Wide v) { _mm256_storeu_si256(reinterpret_cast<Wide*>(p), v); }

// One 16-byte group in the low half of a register; the high half is not
// stored.
VOKS_TARGET_AVX2 Wide loadGroup(const std::uint8_t* p) { return _mm256_castsi128_si256(loadHalfAnywhere(p)); }
VOKS_TARGET_AVX2 void storeGroup(std::uint8_t* p, Wide v) {
  _mm_storeu_si128(reinterpret_cast<Half*>(p), _mm256_castsi256_si128(v));
}

// The rows' groups two per register, then the last odd one in a half.
template <bool Rescale>
VOKS_TARGET_AVX2 void berlekampMasseyRows(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                                          std::int32_t count, const WideTables& byDelta,
                                          const WideTables& byInverse) {
  const auto bytes = 16 * static_cast<std::size_t>(compositeGroups(count));
  std::size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const Wide c = loadWide(current + i);
    storeWide(next + i, _mm256_xor_si256(c, mulByTables(loadWide(correction + i), byDelta)));
    if (Rescale) storeWide(correction + i, mulByTables(c, byInverse));
  }
  if (i == bytes) return;
  const Wide c = loadGroup(current + i);
  storeGroup(next + i, _mm256_xor_si256(c, mulByTables(loadGroup(correction + i), byDelta)));
  if (Rescale) storeGroup(correction + i, mulByTables(c, byInverse));
}

// dst += c src over the groups of count, two per register, then a last odd
// one in a half.
VOKS_TARGET_AVX2 void scaleAddRows(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count,
                                   const WideTables& byC) {
  const auto bytes = 16 * static_cast<std::size_t>(compositeGroups(count));
  std::size_t i = 0;
  for (; i + 32 <= bytes; i += 32)
    storeWide(dst + i, _mm256_xor_si256(loadWide(dst + i), mulByTables(loadWide(src + i), byC)));
  if (i < bytes) storeGroup(dst + i, _mm256_xor_si256(loadGroup(dst + i), mulByTables(loadGroup(src + i), byC)));
}

// Terms pairs of the power sums, one pair per register (the last pair
// may be a single term); the pass adds the sum of their lanes into each group
// once.
template <int Pairs>
VOKS_TARGET_AVX2 void powerSumsPass(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                                    const std::uint8_t* steps, std::int32_t terms) {
  WideTables step[Pairs];
  Wide lanes[Pairs];
  for (int p = 0; p < Pairs; ++p) {
    const bool pair = 2 * p + 1 < terms;
    step[p] = tablesOf(steps[2 * p], pair ? steps[2 * p + 1] : 0);
    lanes[p] = halves(loadHalf(initial + 32 * p), pair ? loadHalf(initial + 32 * p + 16) : _mm_setzero_si128());
  }
  for (std::int32_t g = 0; g < groups; ++g) {
    Wide sum = lanes[0];
    lanes[0] = mulByTables(lanes[0], step[0]);
    for (int p = 1; p < Pairs; ++p) {
      sum = _mm256_xor_si256(sum, lanes[p]);
      lanes[p] = mulByTables(lanes[p], step[p]);
    }
    const Half both = _mm_xor_si128(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
    std::uint8_t* out = dst + 16 * g;
    _mm_storeu_si128(reinterpret_cast<Half*>(out), _mm_xor_si128(loadHalfAnywhere(out), both));
  }
}

// The lane-wise products of the evaluations (see the SSSE3 kernels), both
// halves looking up the same 16-entry tables: half 0 carries the first
// polynomial and half 1 the second, at the same 16 points.
struct WideEvalTables {
  Wide logs, exps, fifteen;
};

VOKS_TARGET_AVX2 WideEvalTables loadWideEvalTables() {
  return {bothHalves(loadHalf(gf16AccumulatorLog.data())), bothHalves(loadHalf(gf16Exp.data())),
          _mm256_set1_epi8(15)};
}

struct WidePointLog {
  Wide log, logMinus15;
};

struct WidePoints {
  WidePointLog l0, l2, l3;
};

VOKS_TARGET_AVX2 WidePointLog pointLogOf(Wide log, const WideEvalTables& t) {
  return {log, _mm256_sub_epi8(log, t.fifteen)};
}

VOKS_TARGET_AVX2 WidePointLog widePointLog(const std::uint8_t* logs, const WideEvalTables& t) {
  return pointLogOf(bothHalves(loadHalf(logs)), t);
}

VOKS_TARGET_AVX2 WidePoints widePoints(const std::uint8_t* points, const WideEvalTables& t) {
  return {widePointLog(points, t), widePointLog(points + 32, t), widePointLog(points + 48, t)};
}

VOKS_TARGET_AVX2 Wide expOfLogSum(const WideEvalTables& t, Wide u, const WidePointLog& v) {
  return _mm256_shuffle_epi8(t.exps, _mm256_min_epu8(_mm256_add_epi8(u, v.log), _mm256_add_epi8(u, v.logMinus15)));
}

VOKS_TARGET_AVX2 Wide xor3(Wide a, Wide b, Wide c) { return _mm256_xor_si256(_mm256_xor_si256(a, b), c); }

struct WideAccumulator {
  Wide low, high, sum;
};

// Coefficient a in every lane of half 0 and b in every lane of half 1.
VOKS_TARGET_AVX2 WideAccumulator accumulatorOf(Wide v) {
  const Wide nibbles = _mm256_set1_epi8(0x0F);
  const Wide low = _mm256_and_si256(v, nibbles), high = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibbles);
  return {low, high, _mm256_xor_si256(low, high)};
}

VOKS_TARGET_AVX2 Wide valuesOf(const WideAccumulator& acc) {
  return _mm256_or_si256(_mm256_slli_epi16(acc.high, 4), acc.low);
}

VOKS_TARGET_AVX2 WideAccumulator coefficientPair(std::uint8_t a, std::uint8_t b) {
  return accumulatorOf(_mm256_setr_m128i(_mm_set1_epi8(static_cast<char>(a)), _mm_set1_epi8(static_cast<char>(b))));
}

VOKS_TARGET_AVX2 void hornerStep(WideAccumulator& acc, const WidePoints& point, const WideEvalTables& t,
                                 const WideAccumulator& c) {
  const Wide p0 = expOfLogSum(t, _mm256_shuffle_epi8(t.logs, acc.low), point.l0);
  const Wide p1 = expOfLogSum(t, _mm256_shuffle_epi8(t.logs, acc.high), point.l2);
  const Wide p2 = expOfLogSum(t, _mm256_shuffle_epi8(t.logs, acc.sum), point.l3);
  acc.low = xor3(p0, p1, c.low);
  acc.high = xor3(p0, p2, c.high);
  acc.sum = xor3(p1, p2, c.sum);
}

// The parts of the multiplier forms of v's bytes that the products use.
VOKS_TARGET_AVX2 WidePoints formsOf(Wide v, const WideEvalTables& t) {
  const Wide logs = bothHalves(loadHalf(gf16Log.data()));
  const Wide times9 = bothHalves(loadHalf(gf16Mul.data() + 16 * kCompositeModulusConstant));
  const Wide nibbles = _mm256_set1_epi8(0x0F);
  const Wide low = _mm256_and_si256(v, nibbles), high = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibbles);
  return {pointLogOf(_mm256_shuffle_epi8(logs, low), t),
          pointLogOf(_mm256_shuffle_epi8(logs, _mm256_shuffle_epi8(times9, high)), t),
          pointLogOf(_mm256_shuffle_epi8(logs, _mm256_xor_si256(low, high)), t)};
}

std::uint8_t coefficientOrZero(const std::uint8_t* coeffs, std::int32_t count, std::int32_t i) {
  return i < count ? coeffs[i] : std::uint8_t{0};
}

// Coefficient lane of a block of 16 of each polynomial (a's in half 0, b's
// in half 1, each split as accumulatorOf splits it) in every lane of its
// half.
VOKS_TARGET_AVX2 WideAccumulator blockCoefficient(const WideAccumulator& block, Wide lane) {
  return {_mm256_shuffle_epi8(block.low, lane), _mm256_shuffle_epi8(block.high, lane),
          _mm256_shuffle_epi8(block.sum, lane)};
}

// Horner's rule for both polynomials at Groups consecutive point groups,
// the shorter one led by zero coefficients; below its count both
// coefficients are read without a test, 16 of each at a time while 16
// remain, each block split into nibbles once.
template <int Groups>
VOKS_TARGET_AVX2 void evalPairPass(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA,
                                   std::uint8_t* dstB, const std::uint8_t* b, std::int32_t countB,
                                   const std::uint8_t* points, const WideEvalTables& t) {
  WidePoints point[Groups];
  for (int g = 0; g < Groups; ++g) point[g] = formsOf(bothHalves(loadHalf(points + 16 * g)), t);
  const std::int32_t top = std::max(countA, countB) - 1, both = std::min(countA, countB);
  WideAccumulator acc[Groups];
  const WideAccumulator first = coefficientPair(coefficientOrZero(a, countA, top), coefficientOrZero(b, countB, top));
  for (int g = 0; g < Groups; ++g) acc[g] = first;
  std::int32_t i = top - 1;
  for (; i >= both; --i) {
    const WideAccumulator c = coefficientPair(coefficientOrZero(a, countA, i), coefficientOrZero(b, countB, i));
    for (int g = 0; g < Groups; ++g) hornerStep(acc[g], point[g], t, c);
  }
  for (; i >= 15; i -= 16) {
    const WideAccumulator block =
        accumulatorOf(_mm256_setr_m128i(loadHalfAnywhere(a + i - 15), loadHalfAnywhere(b + i - 15)));
    Wide lane = _mm256_set1_epi8(15);
    for (int k = 0; k < 16; ++k, lane = _mm256_sub_epi8(lane, _mm256_set1_epi8(1))) {
      const WideAccumulator c = blockCoefficient(block, lane);
      for (int g = 0; g < Groups; ++g) hornerStep(acc[g], point[g], t, c);
    }
  }
  for (; i >= 0; --i) {
    const WideAccumulator c = coefficientPair(a[i], b[i]);
    for (int g = 0; g < Groups; ++g) hornerStep(acc[g], point[g], t, c);
  }
  for (int g = 0; g < Groups; ++g) {
    const Wide values = valuesOf(acc[g]);
    _mm_storeu_si128(reinterpret_cast<Half*>(dstA + 16 * g), _mm256_castsi256_si128(values));
    _mm_storeu_si128(reinterpret_cast<Half*>(dstB + 16 * g), _mm256_extracti128_si256(values, 1));
  }
}

// acc := acc times the points, lane by lane.
VOKS_TARGET_AVX2 void multiply(WideAccumulator& acc, const WidePoints& points, const WideEvalTables& t) {
  hornerStep(acc, points, t, accumulatorOf(_mm256_setzero_si256()));
}

// The points of a multiplier-form group in both halves, from the
// logarithms of their nibbles (the zero marker looks up zero).
VOKS_TARGET_AVX2 Wide valuesOfForms(const std::uint8_t* forms) {
  const Half exps = loadHalf(gf16Exp.data());
  return bothHalves(_mm_or_si128(_mm_slli_epi16(_mm_shuffle_epi8(exps, loadHalf(forms + 16)), 4),
                                 _mm_shuffle_epi8(exps, loadHalf(forms))));
}

// The squares of the values v, whose forms are given.
VOKS_TARGET_AVX2 Wide squares(Wide v, const WidePoints& forms, const WideEvalTables& t) {
  WideAccumulator square = accumulatorOf(v);
  multiply(square, forms, t);
  return valuesOf(square);
}

// Row c of the result is column c of the 16 x 16 byte matrix, in each half.
VOKS_TARGET_AVX2 void transpose16(Wide rows[16]) {
  for (int round = 0; round < 4; ++round) {
    Wide next[16];
    for (int i = 0; i < 8; ++i) {
      next[2 * i] = _mm256_unpacklo_epi8(rows[i], rows[i + 8]);
      next[2 * i + 1] = _mm256_unpackhi_epi8(rows[i], rows[i + 8]);
    }
    for (int i = 0; i < 16; ++i) rows[i] = next[i];
  }
}

// The multiplier forms of two point groups, one per half.
VOKS_TARGET_AVX2 WidePointLog pointLogPair(const std::uint8_t* low, const std::uint8_t* high, const WideEvalTables& t) {
  return pointLogOf(halves(loadHalf(low), loadHalf(high)), t);
}

VOKS_TARGET_AVX2 WidePoints pointPair(const std::uint8_t* forms, const WideEvalTables& t) {
  return {pointLogPair(forms, forms + 64, t), pointLogPair(forms + 32, forms + 96, t),
          pointLogPair(forms + 48, forms + 112, t)};
}

// The fold of the SSSE3 kernels for two groups of 16 roots at once: their
// lane sums (512 bytes, aligned, row j those of root j of the pair) and
// their multiplier forms (two consecutive aligned 64-byte groups).
VOKS_TARGET_AVX2 void foldLaneSumPair(std::uint8_t* dst, const std::uint8_t* laneSums, const std::uint8_t* rootForms) {
  const WideEvalTables t = loadWideEvalTables();
  Wide columns[16];
  for (int r = 0; r < 16; ++r) columns[r] = halves(loadHalf(laneSums + 16 * r), loadHalf(laneSums + 256 + 16 * r));
  transpose16(columns);
  const WidePoints roots = pointPair(rootForms, t);
  WideAccumulator acc = accumulatorOf(columns[15]);
  for (int l = 14; l >= 0; --l) hornerStep(acc, roots, t, accumulatorOf(columns[l]));
  _mm256_storeu_si256(reinterpret_cast<Wide*>(dst), valuesOf(acc));
}

// The fold of a single group of 16 roots, even lanes in half 0 and odd
// lanes in half 1: with w = z^2, sum over l of z^l A_l = E(w) + z O(w), E
// and O the sums over m < 8 of w^m A_2m and w^m A_(2m+1). Both take Horner's
// rule at w, then one product by (1 | z) and the sum of the halves.
VOKS_TARGET_AVX2 void foldLaneSumsAlone(std::uint8_t* dst, const std::uint8_t* laneSums,
                                        const std::uint8_t* rootForms) {
  const WideEvalTables t = loadWideEvalTables();
  Wide rows[16];
  for (int r = 0; r < 16; ++r) rows[r] = _mm256_castsi128_si256(loadHalf(laneSums + 16 * r));
  transpose16(rows);  // rows[l]: lane l's sums at the 16 roots, in half 0
  const WidePoints z = widePoints(rootForms, t);
  const Wide zValues = valuesOfForms(rootForms);
  const WidePoints w = formsOf(squares(zValues, z, t), t);
  WideAccumulator acc = accumulatorOf(_mm256_permute2x128_si256(rows[14], rows[15], 0x20));
  for (int m = 6; m >= 0; --m)
    hornerStep(acc, w, t, accumulatorOf(_mm256_permute2x128_si256(rows[2 * m], rows[2 * m + 1], 0x20)));
  const WidePoints oneAndZ = formsOf(_mm256_blend_epi32(_mm256_set1_epi8(1), zValues, 0xF0), t);
  multiply(acc, oneAndZ, t);
  const Wide values = valuesOf(acc);
  _mm_storeu_si128(reinterpret_cast<Half*>(dst),
                   _mm_xor_si128(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1)));
}

// Horner's rule for one polynomial at Pairs pairs of point groups, the
// groups of a pair in the two halves of a register: points holds 2 Pairs
// consecutive groups, or for a last odd group one group read into both
// halves, whose values then come out of half 0 alone.
template <int Pairs, bool Odd = false>
VOKS_TARGET_AVX2 void evalGroupPairsPass(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t top,
                                         const std::uint8_t* points, const WideEvalTables& t) {
  WidePoints point[Pairs];
  for (int p = 0; p < Pairs; ++p) point[p] = formsOf(Odd ? bothHalves(loadHalf(points)) : loadWide(points + 32 * p), t);
  WideAccumulator acc[Pairs];
  const WideAccumulator first = accumulatorOf(_mm256_set1_epi8(static_cast<char>(coeffs[top])));
  for (int p = 0; p < Pairs; ++p) acc[p] = first;
  for (std::int32_t i = top - 1; i >= 0; --i) {
    const WideAccumulator c = accumulatorOf(_mm256_set1_epi8(static_cast<char>(coeffs[i])));
    for (int p = 0; p < Pairs; ++p) hornerStep(acc[p], point[p], t, c);
  }
  for (int p = 0; p < Pairs; ++p) {
    if (Odd)
      _mm_storeu_si128(reinterpret_cast<Half*>(dst), _mm256_castsi256_si128(valuesOf(acc[p])));
    else
      storeWide(dst + 32 * p, valuesOf(acc[p]));
  }
}

// Sixteen-entry tables of GF(16) for the inverse of a composite byte.
template <typename Entry>
consteval std::array<std::uint8_t, 16> gf16Table(Entry entry) {
  std::array<std::uint8_t, 16> table{};
  for (unsigned v = 0; v < 16; ++v) table[v] = entry(v);
  return table;
}

alignas(16) constexpr auto kGf16Squares = gf16Table([](unsigned v) { return gf16Mul[17 * v]; });
alignas(16) constexpr auto kGf16NineSquares =
    gf16Table([](unsigned v) { return gf16Mul[16 * kCompositeModulusConstant + gf16Mul[17 * v]]; });
alignas(16) constexpr auto kGf16Inverses =
    gf16Table([](unsigned v) { return v == 0 ? std::uint8_t{0} : gf16Exp[(15 - gf16Log[v]) % 15]; });

// The lane-wise product of two vectors of GF(16) elements.
VOKS_TARGET_AVX2 Wide gf16Products(Wide x, Wide y, const WideEvalTables& t) {
  const Wide logs = bothHalves(loadHalf(gf16Log.data()));
  return expOfLogSum(t, _mm256_shuffle_epi8(t.logs, x), pointLogOf(_mm256_shuffle_epi8(logs, y), t));
}

// 1 / (a1 z + a0) = (a1 z + a0 + a1) / N with the norm N = a0^2 + a0 a1 +
// 9 a1^2 in GF(16); zero stays zero.
VOKS_TARGET_AVX2 Wide inverses(Wide a, const WideEvalTables& t) {
  const Wide nibbles = _mm256_set1_epi8(0x0F);
  const Wide low = _mm256_and_si256(a, nibbles), high = _mm256_and_si256(_mm256_srli_epi16(a, 4), nibbles);
  const Wide norm = xor3(_mm256_shuffle_epi8(bothHalves(loadHalf(kGf16Squares.data())), low),
                         _mm256_shuffle_epi8(bothHalves(loadHalf(kGf16NineSquares.data())), high),
                         gf16Products(low, high, t));
  const Wide normInverse = _mm256_shuffle_epi8(bothHalves(loadHalf(kGf16Inverses.data())), norm);
  return _mm256_or_si256(_mm256_slli_epi16(gf16Products(high, normInverse, t), 4),
                         gf16Products(_mm256_xor_si256(low, high), normInverse, t));
}

// The lane-wise products of two vectors of composite bytes.
VOKS_TARGET_AVX2 Wide products(Wide a, Wide b, const WideEvalTables& t) {
  WideAccumulator acc = accumulatorOf(a);
  multiply(acc, formsOf(b, t), t);
  return valuesOf(acc);
}

}  // namespace

// Four groups per pass, then two, then a last odd one.
VOKS_TARGET_AVX2 void avx2CompositeEvalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                                              const std::uint8_t* points, std::int32_t groups) {
  const WideEvalTables t = loadWideEvalTables();
  const std::int32_t top = count > 1 ? count - 1 : 0;
  std::int32_t g = 0;
  for (; groups - g >= 4; g += 4) evalGroupPairsPass<2>(dst + 16 * g, coeffs, top, points + 16 * g, t);
  if (groups - g >= 2) {
    evalGroupPairsPass<1>(dst + 16 * g, coeffs, top, points + 16 * g, t);
    g += 2;
  }
  if (groups - g >= 1 || groups < 1) evalGroupPairsPass<1, true>(dst + 16 * g, coeffs, top, points + 16 * g, t);
}

// Two terms per register: half 0 holds R^(2k+1), half 1 R^(2k+2), both
// stepped by R^2; each half is scaled by its term's scalar and the pair's
// 32 bytes stored at once (a last single term stores its half).
VOKS_TARGET_AVX2 void avx2CompositeGeometricLanes(std::uint8_t* lanes, const std::uint8_t* scalars, std::int32_t terms,
                                                  const std::uint8_t* ratioForms) {
  const WideEvalTables t = loadWideEvalTables();
  const WidePoints ratio = widePoints(ratioForms, t);
  const Wide ratioValues = valuesOfForms(ratioForms);
  const Wide ratioSquares = squares(ratioValues, ratio, t);
  const WidePoints step = formsOf(ratioSquares, t);
  WideAccumulator power = accumulatorOf(_mm256_blend_epi32(ratioValues, ratioSquares, 0xF0));
  for (std::int32_t k = 0; k < terms; k += 2) {
    const Wide scaled =
        mulByTables(valuesOf(power), tablesOf(scalars[k], k + 1 < terms ? scalars[k + 1] : std::uint8_t{0}));
    if (k + 1 < terms)
      _mm256_storeu_si256(reinterpret_cast<Wide*>(lanes + 16 * k), scaled);
    else
      _mm_store_si128(reinterpret_cast<Half*>(lanes + 16 * k), _mm256_castsi256_si128(scaled));
    multiply(power, step, t);
  }
}

// Two groups per compare, then the last odd one.
VOKS_TARGET_AVX2 void avx2CompositeZeroMasks(std::uint16_t* masks, const std::uint8_t* values, std::int32_t count) {
  const std::int32_t groups = compositeGroups(count);
  std::int32_t g = 0;
  for (; g + 2 <= groups; g += 2) {
    const auto bits = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(loadWide(values + 16 * g), _mm256_setzero_si256())));
    masks[g] = static_cast<std::uint16_t>(bits);
    masks[g + 1] = static_cast<std::uint16_t>(bits >> 16);
  }
  if (g < groups)
    masks[g] = static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(loadHalfAnywhere(values + 16 * g), _mm_setzero_si128())));
}

// Two groups per pass, then one.
VOKS_TARGET_AVX2 void avx2CompositeEvalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA,
                                            std::uint8_t* dstB, const std::uint8_t* b, std::int32_t countB,
                                            const std::uint8_t* points, std::int32_t groups) {
  const WideEvalTables t = loadWideEvalTables();
  countA = std::max(countA, 1);
  countB = std::max(countB, 1);
  std::int32_t g = 0;
  for (; groups - g >= 2; g += 2)
    evalPairPass<2>(dstA + 16 * g, a, countA, dstB + 16 * g, b, countB, points + 16 * g, t);
  if (groups - g >= 1 || groups < 1)
    evalPairPass<1>(dstA + 16 * g, a, countA, dstB + 16 * g, b, countB, points + 16 * g, t);
}

// Eight terms per pass over the groups, then one pass for the rest, of
// the width its number of pairs needs.
VOKS_TARGET_AVX2 void avx2CompositePowerSums(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                                             const std::uint8_t* steps, std::int32_t terms) {
  using Pass = void (*)(std::uint8_t*, std::int32_t, const std::uint8_t*, const std::uint8_t*, std::int32_t);
  constexpr Pass kPasses[] = {powerSumsPass<1>, powerSumsPass<2>, powerSumsPass<3>, powerSumsPass<4>};
  std::int32_t t = 0;
  for (; terms - t >= 8; t += 8) powerSumsPass<4>(dst, groups, initial + 16 * t, steps + t, 8);
  if (t < terms) kPasses[(terms - t - 1) / 2](dst, groups, initial + 16 * t, steps + t, terms - t);
}

VOKS_TARGET_AVX2 void avx2CompositeScaleAdd(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count,
                                            std::uint8_t c) {
  scaleAddRows(dst, src, count, broadcastTablesOf(c));
}

VOKS_TARGET_AVX2 void avx2CompositeBerlekampMasseyStep(std::uint8_t* next, const std::uint8_t* current,
                                                       std::uint8_t* correction, std::int32_t count,
                                                       std::uint8_t delta, std::uint8_t inverse) {
  const WideTables byDelta = broadcastTablesOf(delta);
  if (inverse == 0) {
    berlekampMasseyRows<false>(next, current, correction, count, byDelta, byDelta);
    return;
  }
  berlekampMasseyRows<true>(next, current, correction, count, byDelta, broadcastTablesOf(inverse));
}

// Eight roots per pass over the word.
VOKS_TARGET_AVX2 void avx2CompositeWordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                                 const std::uint8_t* nibbleImages, const std::uint8_t* roots,
                                                 std::int32_t count) {
  using Pass = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const WideTables&, const std::uint8_t*,
                        std::int32_t);
  constexpr Pass kPasses[] = {wordSyndromesPass<1>, wordSyndromesPass<2>, wordSyndromesPass<3>,
                              wordSyndromesPass<4>};
  const WideTables phi{bothHalves(loadHalf(nibbleImages)), bothHalves(loadHalf(nibbleImages + 16))};
  alignas(16) std::uint8_t rows[5 * kWordRootPowerRow];
  ssse3WordRootPowers(rows, roots, count, nibbleImages);
  alignas(16) std::uint8_t values[256] = {};
  for (std::int32_t j = 0; j < count; j += 8) {
    const std::int32_t live = std::min(count - j, 8);
    kPasses[(live - 1) / 2](values + j, word, n, phi, rows + j, live);
  }
  std::memcpy(dst, values, 16 * static_cast<std::size_t>(compositeGroups(count)));
}

// Two groups of 16 roots per pass: the lane sums of group g and of group
// g + 1, row r of each in one register, are folded together, each half at
// its own roots; a last odd group is folded alone, its even and odd lanes
// in the two halves.
VOKS_TARGET_AVX2 void avx2CompositeSyndromes(std::uint8_t* dst, const std::uint8_t* received, std::int32_t n,
                                             const std::uint8_t* blockMultipliers, const std::uint8_t* rootMultipliers,
                                             std::int32_t count) {
  const std::int32_t blocks = compositeGroups(n), groups = compositeGroups(count);
  const auto laneSumsOfGroup = [&](std::uint8_t* laneSums, std::int32_t g) {
    laneSumsOfRoots(laneSums, received, blocks, blockMultipliers + 16 * g, std::clamp(count - 16 * g, 0, 16));
  };
  std::int32_t g = 0;
  for (; groups - g >= 2; g += 2) {
    alignas(32) std::uint8_t laneSums[512];
    laneSumsOfGroup(laneSums, g);
    laneSumsOfGroup(laneSums + 256, g + 1);
    foldLaneSumPair(dst + 16 * g, laneSums, rootMultipliers + 64 * g);
  }
  if (g == groups) return;
  alignas(32) std::uint8_t laneSums[256];
  laneSumsOfGroup(laneSums, g);
  foldLaneSumsAlone(dst + 16 * g, laneSums, rootMultipliers + 64 * g);
}

// Every denominator is tested before any quotient is written.
VOKS_TARGET_AVX2 bool avx2CompositeQuotients(std::uint8_t* dst, const std::uint8_t* numerators,
                                             const std::uint8_t* denominators, const std::uint8_t* factors,
                                             std::int32_t count) {
  if (anyZeroByte(denominators, count)) return false;
  const std::int32_t bytes = 16 * compositeGroups(count);
  const WideEvalTables t = loadWideEvalTables();
  for (std::int32_t i = 0; i < bytes; i += 32) {
    const bool pair = i + 32 <= bytes;
    const Wide ratios = products(loadGroups(numerators + i, pair), inverses(loadGroups(denominators + i, pair), t), t);
    const Wide quotients = products(ratios, loadGroups(factors + i, pair), t);
    const Wide live = i < count ? liveLanes(count - i) : _mm256_setzero_si256();
    if (pair)
      storeWide(dst + i, _mm256_and_si256(quotients, live));
    else
      storeGroup(dst + i, _mm256_and_si256(quotients, live));
  }
  return true;
}

}  // namespace voks
