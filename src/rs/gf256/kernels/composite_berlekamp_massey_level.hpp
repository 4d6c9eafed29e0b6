// The Berlekamp-Massey iterations in registers, shared by the vector
// levels. A Pair holds one 16-byte group of a polynomial beside the same
// group of its product with the syndromes: Lambda with PL, or B with PB.
// Both halves take the same scalars, and multiplying by x moves each half
// up by one byte with the top byte of the group below entering, so a Pair
// is updated as one value.
//
// The templates take a level's registers as a traits type L:
//   L::Pair, L::Index, L::Scalar (a scalar in the form that mulPair takes),
//   L::Discrepancy (what discrepancyAt reads: a byte, or a register);
//   loadPair(product, poly), storePair(product, poly, Pair),
//   scalarOf(std::uint8_t), scalarOf(Discrepancy), inverseOf(Discrepancy),
//   isZero(Discrepancy), mulPair(Pair, Scalar), addPair(Pair, Pair),
//   shiftFirst(Pair), shiftIn(Pair, Pair below), withConstantOne(Pair),
//   indexOf(std::int32_t), nextIndex(Index), discrepancyAt(Pair, Index);
//   kLooksAhead, whether each discrepancy is found during the iteration
//   before (see iterateInGroup), and then sumWithProduct(Discrepancy a,
//   Discrepancy b, Discrepancy c) = a + b c and productOf(Discrepancy,
//   Scalar).
// Only files compiled for a vector level include this header; everything
// in it has internal linkage, so each of them compiles its own copy.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "rs/gf256/field/composite_inverse.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {
namespace {

// The discrepancy as a byte: the operations of the levels that read it so.
template <class L>
struct ByteDiscrepancy {
  using Discrepancy = std::uint8_t;
  static constexpr bool kLooksAhead = false;
  static bool isZero(std::uint8_t delta) { return delta == 0; }
  static auto inverseOf(std::uint8_t delta) { return L::scalarOf(compositeInverse[delta]); }
};

// dst := x src over the groups, from the top down so that dst may be src.
template <class L, int Groups>
void shiftUp(typename L::Pair (&dst)[Groups], const typename L::Pair (&src)[Groups]) {
  for (int k = Groups - 1; k > 0; --k) dst[k] = L::shiftIn(src[k], src[k - 1]);
  dst[0] = L::shiftFirst(src[0]);
}

template <class L>
struct IterationState {
  std::int32_t j, length, rho, last;
  // With L::kLooksAhead: iteration j's discrepancy, and coefficient j + 1
  // of PB as iteration j finds it, both known before iteration j.
  typename L::Discrepancy ahead, factor;
};

// Coefficient j + 1 of a product half, read as a discrepancy: coefficient
// j lies at index in group G, and the last of a group is followed by the
// first of the next. Past the rows it is that of j, never used.
template <class L, int Groups, int G>
typename L::Discrepancy coefficientAfter(const typename L::Pair (&pairs)[Groups], typename L::Index index,
                                         std::int32_t j) {
  if (j < 16 * (G + 1)) return L::discrepancyAt(pairs[G], L::nextIndex(index));
  if constexpr (G + 1 < Groups) return L::discrepancyAt(pairs[G + 1], L::indexOf(0));
  return L::discrepancyAt(pairs[G], index);
}

// The iterations whose discrepancy lies in group G of PL: coefficient j is
// byte j - 1 of the row.
//
// With L::kLooksAhead each discrepancy is found during the iteration
// before: the update adds Delta PB to PL, so the next one is PL_(j+1) +
// Delta PB_(j+1) of the rows before it, and PB_(j+1) is known before too:
// after iteration j - 1, x PB holds that iteration's PB_j there, and a new
// PB = x PL / Delta_(j-1) holds PL_j / Delta_(j-1), PL_j being the
// coefficient read to find Delta_j. The chain from one discrepancy to the
// next is then one multiply and one exclusive or.
template <class L, int Groups, int G>
void iterateInGroup(typename L::Pair (&current)[Groups], typename L::Pair (&correction)[Groups],
                    IterationState<L>& s) {
  using Pair = typename L::Pair;
  const std::int32_t end = std::min(s.last, 16 * (G + 1));
  typename L::Index index = L::indexOf(s.j - 1 - 16 * G);
  if constexpr (L::kLooksAhead) {
    if (s.j == s.rho + 1 && s.j <= end) {
      s.ahead = L::discrepancyAt(current[G], index);
      s.factor = coefficientAfter<L, Groups, G>(correction, index, s.j);
    }
  }
  for (; s.j <= end; ++s.j, index = L::nextIndex(index)) {
    typename L::Discrepancy delta, next;
    if constexpr (L::kLooksAhead) {
      delta = s.ahead;
      next = coefficientAfter<L, Groups, G>(current, index, s.j);
      s.ahead = L::sumWithProduct(next, delta, s.factor);
    } else {
      delta = L::discrepancyAt(current[G], index);
    }
    if (L::isZero(delta)) {
      shiftUp<L>(correction, correction);
      continue;
    }
    const typename L::Scalar byDelta = L::scalarOf(delta);
    if (2 * s.length < s.j + s.rho) {
      // B := x Lambda / Delta and PB := x PL / Delta, the constant terms 1
      // of both entering at coefficient 1.
      Pair shifted[Groups];
      shiftUp<L>(shifted, current);
      shifted[0] = L::withConstantOne(shifted[0]);
      const typename L::Scalar byInverse = L::inverseOf(delta);
      if constexpr (L::kLooksAhead) s.factor = L::productOf(next, byInverse);
      for (int k = 0; k < Groups; ++k) {
        current[k] = L::addPair(current[k], L::mulPair(correction[k], byDelta));
        correction[k] = L::mulPair(shifted[k], byInverse);
      }
      s.length = s.j + s.rho - s.length;
    } else {
      for (int k = 0; k < Groups; ++k) current[k] = L::addPair(current[k], L::mulPair(correction[k], byDelta));
      shiftUp<L>(correction, correction);
    }
  }
}

template <class L, int Groups, int... G>
void iterate(std::uint8_t* rows, std::int32_t rho, std::int32_t last, std::integer_sequence<int, G...>) {
  constexpr std::size_t size = 16 * Groups;
  typename L::Pair current[Groups], correction[Groups];
  for (int k = 0; k < Groups; ++k) {
    current[k] = L::loadPair(rows + size + 16 * k, rows + 16 * k);
    correction[k] = L::loadPair(rows + 3 * size + 16 * k, rows + 2 * size + 16 * k);
  }
  IterationState<L> state{rho + 1, rho, rho, last, {}, {}};
  (iterateInGroup<L, Groups, G>(current, correction, state), ...);
  for (int k = 0; k < Groups; ++k) {
    L::storePair(rows + size + 16 * k, rows + 16 * k, current[k]);
    L::storePair(rows + 3 * size + 16 * k, rows + 2 * size + 16 * k, correction[k]);
  }
}

template <class L, int Groups>
void iterateGroups(std::uint8_t* rows, std::int32_t rho, std::int32_t last) {
  iterate<L, Groups>(rows, rho, last, std::make_integer_sequence<int, Groups>{});
}

// compositeBerlekampMasseyIterations with the level's registers.
template <class L>
void berlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho, std::int32_t last) {
  using Iterations = void (*)(std::uint8_t*, std::int32_t, std::int32_t);
  static constexpr Iterations kByGroups[] = {iterateGroups<L, 1>, iterateGroups<L, 2>, iterateGroups<L, 3>,
                                             iterateGroups<L, 4>};
  static_assert(std::size(kByGroups) == kCompositeIterationGroups);
  kByGroups[groups - 1](rows, rho, last);
}

// The start of the iterations with erasures: two rows of Groups groups,
// the erasure locator's and the syndrome polynomial's, times the erasures'
// factors (see compositeMulFactors), the first row in the Pairs' polynomial
// halves and the second in their product halves.
template <class L, int Groups>
void mulFactorPairs(std::uint8_t* rows, const std::uint8_t* factors, std::int32_t count) {
  typename L::Pair v[Groups];
  for (int k = 0; k < Groups; ++k) v[k] = L::loadPair(rows + 16 * (Groups + k), rows + 16 * k);
  for (std::int32_t f = 0; f < count; ++f) {
    const typename L::Scalar t = L::scalarOf(factors[f]);
    for (int k = Groups - 1; k > 0; --k) v[k] = L::addPair(v[k], L::mulPair(L::shiftIn(v[k], v[k - 1]), t));
    v[0] = L::addPair(v[0], L::mulPair(L::shiftFirst(v[0]), t));
  }
  for (int k = 0; k < Groups; ++k) L::storePair(rows + 16 * (Groups + k), rows + 16 * k, v[k]);
}

}  // namespace
}  // namespace voks
