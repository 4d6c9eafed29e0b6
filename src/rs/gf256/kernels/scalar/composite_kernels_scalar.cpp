// The portable twins of the vector kernels: the same group-wise reads and
// writes, one byte at a time. Each group of sources is copied out before its
// destination is written, as a vector register would hold it.
#include <algorithm>
#include <array>
#include <cstring>

#include "rs/gf256/field/composite_arithmetic.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/kernels/composite_euclid_rows.hpp"
#include "rs/gf256/kernels/composite_coset_syndromes.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_quotients.hpp"

namespace voks {
namespace {

using Group = std::array<std::uint8_t, 16>;

// The copy is an unaligned read of a full 16 bytes, even when fewer elements of the group are in
// use, so src must be readable to the end of its last group.
Group loadGroup(const std::uint8_t* src) {
  Group g;
  std::memcpy(g.data(), src, g.size());
  return g;
}

// Loops bounded by this run to the end of the last group and not to count, so buffers must have
// room for the padding lanes, which are read and written like the rest.
std::size_t groupBytes(std::int32_t count) { return 16 * static_cast<std::size_t>(compositeGroups(count)); }

// The change of basis is linear over bits: the image of a byte is the xor of the images of its set
// bits, that of bit j standing at toComposite[16 * j]. A source byte 0x05 gives toComposite[0] ^
// toComposite[32]. Each byte is read before its own place is written, so dst may equal src.
void convert(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, const std::uint8_t* toComposite) {
  for (std::size_t i = 0; i < groupBytes(count); ++i) {
    std::uint8_t image = 0;
    for (std::size_t j = 0; j < 8; ++j)
      if (((src[i] >> j) & 1) != 0) image ^= toComposite[16 * j];
    dst[i] = image;
  }
}

// Every 16 elements become 64 bytes, four rows of 16 lanes, so one part of all the multipliers
// lies together. Element 17 (group 1, lane 1) goes to bytes 65, 81, 97 and 113. syndromes and
// geometricLanes recover elements from the first two rows of this layout.
void multiplierForm(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count) {
  for (std::int32_t g = 0; g < compositeGroups(count); ++g) {
    const Group elements = loadGroup(src + 16 * g);
    std::uint8_t* form = dst + 64 * g;
    for (std::size_t lane = 0; lane < 16; ++lane) {
      const CompositeMultiplier m = compositeMultiplierOf(elements[lane]);
      form[lane] = m.l0;
      form[16 + lane] = m.l1;
      form[32 + lane] = m.l2;
      form[48 + lane] = m.l3;
    }
  }
}

void eval16(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count, const std::uint8_t* points) {
  // Coefficients stand lowest power first, and Horner's rule starts at the highest. A count of 0
  // is treated as 1: coeffs[0] is still read and becomes the value in all lanes.
  const std::int32_t top = count > 1 ? count - 1 : 0;
  for (std::size_t lane = 0; lane < 16; ++lane) {
    const CompositeMultiplier point = compositeMultiplierOf(points[lane]);
    std::uint8_t value = coeffs[top];
    for (std::int32_t i = top - 1; i >= 0; --i) value = compositeMulByMultiplier(value, point) ^ coeffs[i];
    dst[lane] = value;
  }
}

void evalGroups(std::uint8_t* dst, const std::uint8_t* coeffs, std::int32_t count, const std::uint8_t* points,
                std::int32_t groups) {
  // At least one group is evaluated, so dst and points need 16 bytes even when groups is 0.
  for (std::int32_t g = 0; g < std::max(groups, 1); ++g) eval16(dst + 16 * g, coeffs, count, points + 16 * g);
}

void evalPair(std::uint8_t* dstA, const std::uint8_t* a, std::int32_t countA, std::uint8_t* dstB,
              const std::uint8_t* b, std::int32_t countB, const std::uint8_t* points, std::int32_t groups) {
  evalGroups(dstA, a, countA, points, groups);
  evalGroups(dstB, b, countB, points, groups);
}

// Computes next = current + delta * correction and, if inverse is nonzero, correction = inverse *
// current. Nothing is shifted by x here, unlike in the full iterations kernel. Both sources are
// copied out first, so next may be the same buffer as current.
void berlekampMasseyStep(std::uint8_t* next, const std::uint8_t* current, std::uint8_t* correction,
                         std::int32_t count, std::uint8_t delta, std::uint8_t inverse) {
  const CompositeScalarTables byDelta = compositeScalarTablesOf(delta);
  const CompositeScalarTables byInverse = compositeScalarTablesOf(inverse);
  for (std::size_t i = 0; i < groupBytes(count); i += 16) {
    const Group c = loadGroup(current + i), b = loadGroup(correction + i);
    for (std::size_t lane = 0; lane < 16; ++lane) {
      next[i + lane] = c[lane] ^ compositeMulByTables(b[lane], byDelta);
      // Zero is free to mean "keep the correction", because no nonzero element has 0 as its
      // inverse.
      if (inverse != 0) correction[i + lane] = compositeMulByTables(c[lane], byInverse);
    }
  }
}

void scaleAdd(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, std::uint8_t c) {
  const CompositeScalarTables tables = compositeScalarTablesOf(c);
  for (std::size_t i = 0; i < groupBytes(count); i += 16) {
    const Group group = loadGroup(src + i);
    for (std::size_t lane = 0; lane < 16; ++lane) dst[i + lane] ^= compositeMulByTables(group[lane], tables);
  }
}

// From the top down, so that every coefficient is read before it changes.
void mulLinear(std::uint8_t* poly, std::int32_t len, std::uint8_t c) {
  // Multiplies by 1 + c x in place: coefficients 1, a become 1, a + c, a c. The product has len +
  // 1 coefficients, and the loop runs on to the end of the group, so the bytes from poly[len] up
  // must be zero beforehand or they mix into the result.
  const CompositeScalarTables tables = compositeScalarTablesOf(c);
  for (std::size_t i = groupBytes(len + 1) - 1; i > 0; --i) poly[i] ^= compositeMulByTables(poly[i - 1], tables);
}

// From the top down, so that every coefficient is read before it changes.
void mulQuadratic(std::uint8_t* poly, std::int32_t len, std::uint8_t a, std::uint8_t b) {
  // The factor is 1 + a x + b x^2, which lengthens the polynomial by two; as in mulLinear, the
  // bytes past len must be zero on entry.
  const CompositeScalarTables byA = compositeScalarTablesOf(a), byB = compositeScalarTablesOf(b);
  for (std::size_t i = groupBytes(len + 2) - 1; i > 0; --i) {
    poly[i] ^= compositeMulByTables(poly[i - 1], byA);
    // Coefficient 1 has no neighbour two places down; without the test the index would wrap
    // around.
    if (i > 1) poly[i] ^= compositeMulByTables(poly[i - 2], byB);
  }
}

void mulFactors(std::uint8_t* rows, std::int32_t groups, std::int32_t rowCount, const std::uint8_t* factors,
                std::int32_t count) {
  // Each row is multiplied by all the factors 1 + f x separately and keeps its size: terms of
  // degree 16 * groups and above are dropped, not carried into the next row.
  const std::size_t size = 16 * static_cast<std::size_t>(groups);
  for (std::uint8_t* row = rows; row < rows + size * static_cast<std::size_t>(rowCount); row += size)
    for (std::int32_t f = 0; f < count; ++f) {
      const CompositeScalarTables tables = compositeScalarTablesOf(factors[f]);
      for (std::size_t i = size - 1; i > 0; --i) row[i] ^= compositeMulByTables(row[i - 1], tables);
    }
}

// Horner's rule at each point, recovered from its multiplier form (the
// logarithms of its two nibbles).
void syndromes(std::uint8_t* dst, const std::uint8_t* received, std::int32_t n, const std::uint8_t*,
               const std::uint8_t* rootMultipliers, std::int32_t count) {
  // Clears the lanes past count too, since the loop below writes only count bytes.
  std::memset(dst, 0, groupBytes(count));
  for (std::int32_t j = 0; j < count; ++j) {
    // Root 17 has its form at byte 64 + 1 = 65, and its second logarithm 16 bytes on, at 81.
    const std::uint8_t* form = rootMultipliers + 64 * (j / 16) + j % 16;
    const std::uint8_t point = joinNibbles(gf16ExpOfLogSum(form[16]), gf16ExpOfLogSum(form[0]));
    // The word is lowest power first and already in composite form, so nothing is mapped here; n
    // must be at least 1.
    std::uint8_t value = received[n - 1];
    for (std::int32_t i = n - 2; i >= 0; --i) value = compositeMul(value, point) ^ received[i];
    dst[j] = value;
  }
}

// Horner's rule over the word at each point, one byte at a time.
void wordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n, const std::uint8_t* nibbleImages,
                   const std::uint8_t* roots, std::int32_t count) {
  const auto phi = [nibbleImages](std::uint8_t c) {
    // For c = 0x5a this is nibbleImages[10] ^ nibbleImages[21].
    return static_cast<std::uint8_t>(nibbleImages[lowNibble(c)] ^ nibbleImages[16 + highNibble(c)]);
  };
  std::memset(dst, 0, groupBytes(count));
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint8_t point = phi(roots[j]);
    std::uint8_t value = 0;
    // Here word[0] is the highest power, the reverse of syndromes, and bytes are mapped as they
    // are read. Starting from zero makes an empty word give zero syndromes.
    for (std::int32_t i = 0; i < n; ++i) value = compositeMul(value, point) ^ phi(word[i]);
    dst[j] = value;
  }
}

// Adds initial[16 * t + l] * steps[t]^g to lane l of group g, for every term t. The sums go on top
// of what dst holds, so the caller decides its starting content.
void powerSums(std::uint8_t* dst, std::int32_t groups, const std::uint8_t* initial, const std::uint8_t* steps,
               std::int32_t terms) {
  for (std::int32_t t = 0; t < terms; ++t) {
    const CompositeScalarTables step = compositeScalarTablesOf(steps[t]);
    std::array<std::uint8_t, 16> lanes;
    std::copy_n(initial + 16 * t, 16, lanes.begin());
    for (std::int32_t g = 0; g < groups; ++g)
      for (std::size_t l = 0; l < 16; ++l) {
        dst[16 * g + static_cast<std::int32_t>(l)] ^= lanes[l];
        lanes[l] = compositeMulByTables(lanes[l], step);
      }
  }
}

// Bit l of masks[g] is set when lane l of that group is zero. Padding lanes are tested as well:
// with count 20, bits 4 to 15 of the second mask tell only about padding.
void zeroMasks(std::uint16_t* masks, const std::uint8_t* values, std::int32_t count) {
  for (std::int32_t g = 0; g < compositeGroups(count); ++g) {
    const Group group = loadGroup(values + 16 * g);
    std::uint16_t mask = 0;
    for (std::size_t lane = 0; lane < 16; ++lane)
      if (group[lane] == 0) mask = static_cast<std::uint16_t>(mask | 1u << lane);
    masks[g] = mask;
  }
}

// Lane l of term t gets scalars[t] * ratio^(t + 1), with a ratio of its own for each lane. The
// powers start at the first, so term 0 is already multiplied by the ratio once.
void geometricLanes(std::uint8_t* lanes, const std::uint8_t* scalars, std::int32_t terms, const std::uint8_t* ratioForms) {
  for (std::size_t l = 0; l < 16; ++l) {
    const std::uint8_t ratio = joinNibbles(gf16ExpOfLogSum(ratioForms[16 + l]), gf16ExpOfLogSum(ratioForms[l]));
    std::uint8_t power = 1;
    for (std::int32_t t = 0; t < terms; ++t) {
      power = compositeMul(power, ratio);
      lanes[16 * t + static_cast<std::int32_t>(l)] = compositeMul(scalars[t], power);
    }
  }
}

}  // namespace

// The entries are matched to members by position. syndromes and wordSyndromes have the same
// signature, so exchanging them would still compile. mulFactors fills both of its slots because it
// takes any number of groups.
const CompositeKernels compositeKernelsScalar{CpuLevel::scalar,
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
                                              scalarCompositeBerlekampMasseyIterations,
                                              {mulFactors, mulFactors},
                                              scalarCompositeQuotients,
                                              euclidByScaleAdds<scaleAdd>};

}  // namespace voks
