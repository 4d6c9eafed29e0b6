// The vector kernels on composite bytes, one table of them per CPU level.
//
// Every level computes the same bytes; the scalar level is the portable twin
// of the others. Counts are element counts, and every kernel works in whole
// groups of 16: it reads and writes up to the end of the last group that a
// count touches, and at least one group for a count of zero or less.
// "Aligned" below means a start on a multiple of 16.
//
// The evaluations take their points as values, 16 per group; each level
// derives what its products need from them in registers. Other point sets
// are stored in multiplier form (see composite_arithmetic.hpp), 64 bytes per
// group of 16 points: the 16 L0 bytes (lane j for point j), then the L1, L2
// and L3 bytes.
#pragma once

#include <cstdint>

#include "frame/cpu_level.hpp"

namespace voks {

// The number of 16-element groups that a count touches.
constexpr std::int32_t compositeGroups(std::int32_t count) { return count <= 0 ? 1 : (count + 15) / 16; }

struct CompositeKernels {
  CpuLevel level;

  // Up to this many groups of 16 points, a polynomial of high degree costs
  // less by Horner's rule at the points themselves (compositeEvalGroups)
  // than as sums of geometric terms (compositePowerSums), which pay only
  // where a lane-wise product costs many instructions.
  std::int32_t hornerPointGroups;

  // From this many parity symbols on, the decoder divides the word by the
  // generator and takes the syndromes of the remainder, which costs less
  // than the syndromes of the whole word where products are table lookups.
  std::int32_t dividedParity;

  // Up to this many roots, compositeWordSyndromes of a word as it lies
  // beats staging it (reversed, composite) for compositeSyndromes.
  std::int32_t wordSyndromeRoots;

  // Up to this many cosets of the roots (rs/gf256/field/root_cosets.hpp),
  // the decoder takes compositeCosetSyndromes rather than
  // compositeWordSyndromes; 0 where the former is the scalar twin.
  std::int32_t cosetSyndromeCosets;

  // Up to this locator degree (1 .. 4), the roots come from formulas
  // (rs_accelerated_roots.hpp) rather than from a search over the code's
  // positions, which costs more where each evaluation step is a table
  // look-up, and less than the quartic's formula where it is one multiply.
  std::int32_t formulaRootsDegree;

  // dst[i] = phi(src[i]), the exclusive or of the toComposite vectors j over
  // the set bits j of src[i]. All three aligned; dst may equal src.
  void (*compositeConvert)(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count,
                           const std::uint8_t* toComposite);

  // Each group of 16 src elements becomes its 64-byte multiplier-form group.
  // Aligned. The source may lie in the last quarter of the destination: each
  // group is read before its 64 bytes are written, and they never reach a
  // later group.
  void (*compositeMultiplierForm)(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count);

  // dst[j] = the polynomial coeffs[0 .. count - 1] (lowest power first) at
  // point j of consecutive point groups (16 bytes each; a count of groups
  // below 1 counts as 1), by Horner's rule; a count below 1 counts as 1, and
  // counts of the evaluations go up to 256 (degree 255). Several groups
  // share each pass over the coefficients, so that their dependency chains
  // overlap. The points are aligned; dst (16 bytes per group) and coeffs may
  // lie anywhere.
  void (*compositeEvalGroups)(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count,
                              const std::uint8_t* points, std::int32_t groups);

  // compositeEvalGroups of two polynomials at the same point groups: dstA
  // and dstB get the bytes of one call for a and one for b.
  void (*compositeEvalPair)(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA, std::uint8_t* dstB,
                            const std::uint8_t* b, std::int32_t countB, const std::uint8_t* points,
                            std::int32_t groups);

  // dst[j] = the polynomial received[0 .. n - 1] (lowest power first) at the
  // point z_j whose multiplier form is entry j of rootMultipliers for j <
  // count, and zero for the rest of the groups that count touches;
  // blockMultipliers[j] must be z_j^16.
  // received is aligned and zero from n up to al(n); blockMultipliers holds
  // al(count) bytes; dst (al(count) bytes) may lie anywhere. The decoder
  // calls it beyond wordSyndromeRoots, so not at the gfni and avx512
  // levels, whose entry is the AVX2 kernel for the tests that hold the
  // levels to the same bytes.
  void (*compositeSyndromes)(std::uint8_t* dst, const std::uint8_t* received, std::int32_t n,
                             const std::uint8_t* blockMultipliers, const std::uint8_t* rootMultipliers,
                             std::int32_t count);

  // dst[j] = the polynomial of the word (n >= 1 field bytes, the highest
  // power first, as a codeword lies) at z_j = phi(roots[j]) for j < count
  // (1 .. 255), and zero for the rest of the groups that count touches.
  // phi, the change to the composite representation, is given by
  // nibbleImages (32 bytes: phi of the 16 values of a low nibble, then of a
  // high one). roots (field bytes) and nibbleImages are aligned, roots
  // readable over the groups that count touches; the word is read only
  // within its n bytes and may lie anywhere, as may dst.
  void (*compositeWordSyndromes)(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                 const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count);

  // The bytes of compositeWordSyndromes at count <= kRootCosetRoots roots
  // whose cosets (1 or more of them) cosets holds, as buildRootCosets wrote
  // it: the word's remainders by the cosets' minimal polynomials, each at
  // its roots. roots is aligned and readable over the groups that count
  // touches, cosets holds kRootCosetBytes bytes; the word and dst are as
  // for compositeWordSyndromes.
  void (*compositeCosetSyndromes)(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                  const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count,
                                  const std::uint8_t* cosets);

  // Sums of geometric terms, 16 consecutive exponents per group: for each
  // lane l of each group g < groups, dst[16 g + l] += the sum over the
  // terms t of initial[16 t + l] steps[t]^g. initial is aligned; dst
  // (16 groups bytes) may lie anywhere. With compositeGeometricLanes, what
  // the Chien search takes beyond hornerPointGroups, so not at the gfni
  // and avx512 levels (whose entries are the AVX2 kernels, as for
  // compositeSyndromes).
  void (*compositePowerSums)(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial,
                             const std::uint8_t* steps, std::int32_t terms);

  // masks[g] has bit l set when values[16 g + l] is zero, for every group g
  // that count touches. Any alignment.
  void (*compositeZeroMasks)(std::uint16_t* masks, const std::uint8_t* values, std::int32_t count);

  // The lanes of geometric terms with a common lane-wise ratio: lanes[16 t +
  // l] = scalars[t] R_l^(t+1) for t < terms, R_l point l of the aligned
  // multiplier-form group ratioForms. lanes is aligned.
  void (*compositeGeometricLanes)(std::uint8_t* lanes, const std::uint8_t* scalars, std::int32_t terms,
                                  const std::uint8_t* ratioForms);

  // One update of a Berlekamp-Massey iteration on rows of coefficients:
  // next[i] = current[i] + delta correction[i], then, unless inverse is
  // zero, correction[i] = inverse current[i]. Each group of current and
  // correction is read before that group of either row is written; next
  // overlaps neither. Any alignment.
  void (*compositeBerlekampMasseyStep)(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                                       std::int32_t count, std::uint8_t delta, std::uint8_t inverse);

  // dst[i] = dst[i] + c src[i]. Any alignment; dst may equal src.
  void (*compositeScaleAdd)(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, std::uint8_t c);

  // poly = poly (1 + c x) over al(len + 1) bytes: each coefficient i becomes
  // poly[i] + c poly[i - 1] (old values, poly[-1] = 0). poly must be zero from
  // len up to al(len + 1), so that coefficient len comes out as
  // c poly[len - 1]. Aligned.
  void (*compositeMulLinear)(std::uint8_t* poly, std::int32_t len, std::uint8_t c);

  // poly = poly (1 + a x + b x^2) over al(len + 2) bytes: each coefficient i
  // becomes poly[i] + a poly[i - 1] + b poly[i - 2] (old values, zero below
  // poly[0]). poly must be zero from len up to al(len + 2), so that the
  // product's two top coefficients come out. Aligned.
  void (*compositeMulQuadratic)(std::uint8_t* poly, std::int32_t len, std::uint8_t a, std::uint8_t b);

  // The Berlekamp-Massey iterations j = rho + 1 .. last, the register length
  // starting at rho, on polynomials of at most 16 groups coefficients past
  // their constant terms (1 <= groups <= kCompositeIterationGroups, last <=
  // 16 groups). rows holds four of them, 16 groups bytes each, coefficient
  // i + 1 at byte i: the locator Lambda and its product PL with the
  // syndrome polynomial, whose constant terms are 1, then the correction B
  // and its product PB, whose constant terms are 0. Iteration j reads the
  // discrepancy Delta = PL_j; unless it is zero, Lambda += Delta B and
  // PL += Delta PB, and when 2 L < j + rho (L the length), B := Lambda /
  // Delta and PB := PL / Delta with the values before the update, and
  // L := j + rho - L. Then B and PB are multiplied by x. Coefficients past
  // the rows are dropped. Any alignment.
  void (*compositeBerlekampMasseyIterations)(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                             std::int32_t last);

  // Each of rowCount rows (1 or 2) of 16 groups bytes, one after the other,
  // := row (1 + factors[0] x) (1 + factors[1] x) ... for count factors,
  // coefficient i + 1 of each step being row[i + 1] + f row[i] with the old
  // values; what moves past a row's last group is dropped. 1 <= groups <=
  // kCompositeFactorGroups. Any alignment. Entry rowCount - 1 takes that
  // many rows (a level may have a form of its own for one of them only).
  using MulFactors = void (*)(std::uint8_t* rows, std::int32_t groups, std::int32_t rowCount,
                              const std::uint8_t* factors, std::int32_t count);
  MulFactors compositeMulFactors[2];

  // dst[j] = numerators[j] factors[j] / denominators[j] for j < count, and
  // zero for the rest of the groups that count touches; false, with nothing
  // written, when denominators[j] is zero for some j < count. All four may
  // lie anywhere, dst on any of the others: each group is read before it is
  // written.
  bool (*compositeQuotients)(std::uint8_t* dst, const std::uint8_t* numerators, const std::uint8_t* denominators,
                             const std::uint8_t* factors, std::int32_t count);

  // Euclid's algorithm on two rows of kCompositeEuclidRowBytes at rows, the
  // dividend's then the divisor's. A row holds a remainder in its first
  // slots bytes (a multiple of 16, at most 256, above the remainders'
  // degrees) and its Bezout factor in the next slots (above the factors'
  // degrees), then 16 zeros; degrees[0, 1] are the dividend's
  // remainder and factor degrees, degrees[2, 3] the divisor's. While the
  // divisor's remainder degree is above stop (>= 0), the dividend's
  // remainder becomes its remainder by the divisor's, with the quotient's
  // digits cancelling the dividend's top one at a time, its factor gains
  // the quotient times the divisor's factor, and the rows change places;
  // the dividend's degree is above the divisor's at every division. On
  // return the second row's first 2 slots bytes and degrees[2, 3] hold the
  // last divisor; the rest is left in any state.
  void (*compositeEuclid)(std::uint8_t* rows, std::int32_t slots, std::int32_t* degrees, std::int32_t stop);
};

// The bytes of one row of compositeEuclid: two parts of up to 256 slots and
// room for the kernels' whole groups past them.
inline constexpr std::int32_t kCompositeEuclidRowBytes = 2 * 256 + 64;

// hornerPointGroups of the levels whose lane-wise products go through
// logarithm tables.
inline constexpr std::int32_t kTableProductHornerGroups = 2;
// dividedParity and wordSyndromeRoots of those levels.
inline constexpr std::int32_t kTableProductDividedParity = 16;
inline constexpr std::int32_t kTableProductWordSyndromeRoots = 16;
// formulaRootsDegree of those levels.
inline constexpr std::int32_t kTableProductFormulaRootsDegree = 4;

// The most groups that compositeMulFactors takes.
inline constexpr std::int32_t kCompositeFactorGroups = 5;

// The most groups that compositeBerlekampMasseyIterations takes.
inline constexpr std::int32_t kCompositeIterationGroups = 4;

extern const CompositeKernels compositeKernelsScalar;
extern const CompositeKernels compositeKernelsSsse3;
extern const CompositeKernels compositeKernelsAvx2;
extern const CompositeKernels compositeKernelsGfni;
extern const CompositeKernels compositeKernelsAvx512;

// The composite kernels of a level's table (rs/kernels/kernel_table.hpp),
// and of the table in use.
const CompositeKernels& compositeKernelsAt(CpuLevel level);
const CompositeKernels& compositeKernels();

}  // namespace voks
