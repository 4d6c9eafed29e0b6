// The Berlekamp-Massey iterations in registers, shared by both vector
// levels. A Pair holds one 16-byte group of a polynomial beside the same
// group of its product with the syndromes: Lambda with PL, or B with PB.
// Both halves take the same scalars, and multiplying by x moves each half
// up by one byte with the top byte of the group below entering, so a Pair
// is updated as one value.
//
// Only the kernels' own files include it, each after defining
// VOKS_ITERATION_TARGET as its level's target attribute and, for its
// registers, Pair, Index, Tables and the operations used below; everything
// has internal linkage, so each file compiles its own copy. A level may read
// the discrepancy as a byte, for which the two operations below serve, or
// as a type of its own with its own isZero and inverseTablesOf.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "rs/gf256/field/composite_inverse.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {
namespace {

VOKS_ITERATION_TARGET inline bool isZero(std::uint8_t delta) { return delta == 0; }
VOKS_ITERATION_TARGET inline Tables inverseTablesOf(std::uint8_t delta) { return tablesOf(compositeInverse[delta]); }

// dst := x src over the groups, from the top down so that dst may be src.
template <int Groups>
VOKS_ITERATION_TARGET inline void shiftUp(Pair (&dst)[Groups], const Pair (&src)[Groups]) {
  for (int k = Groups - 1; k > 0; --k) dst[k] = shiftIn(src[k], src[k - 1]);
  dst[0] = shiftFirst(src[0]);
}

struct IterationState {
  std::int32_t j, length, rho, last;
};

// The iterations whose discrepancy lies in group G of PL: coefficient j is
// byte j - 1 of the row.
template <int Groups, int G>
VOKS_ITERATION_TARGET inline void iterateInGroup(Pair (&current)[Groups], Pair (&correction)[Groups],
                                                 IterationState& s) {
  const std::int32_t end = std::min(s.last, 16 * (G + 1));
  Index index = indexOf(s.j - 1 - 16 * G);
  for (; s.j <= end; ++s.j, index = nextIndex(index)) {
    const auto delta = productByte(current[G], index);
    if (isZero(delta)) {
      shiftUp(correction, correction);
      continue;
    }
    const Tables byDelta = tablesOf(delta);
    if (2 * s.length < s.j + s.rho) {
      // B := x Lambda / Delta and PB := x PL / Delta, the constant terms 1
      // of both entering at coefficient 1.
      Pair shifted[Groups];
      shiftUp(shifted, current);
      shifted[0] = withConstantOne(shifted[0]);
      const Tables byInverse = inverseTablesOf(delta);
      for (int k = 0; k < Groups; ++k) {
        current[k] = addPair(current[k], mulPair(correction[k], byDelta));
        correction[k] = mulPair(shifted[k], byInverse);
      }
      s.length = s.j + s.rho - s.length;
    } else {
      for (int k = 0; k < Groups; ++k) current[k] = addPair(current[k], mulPair(correction[k], byDelta));
      shiftUp(correction, correction);
    }
  }
}

template <int Groups, int... G>
VOKS_ITERATION_TARGET void iterate(std::uint8_t* rows, std::int32_t rho, std::int32_t last,
                                   std::integer_sequence<int, G...>) {
  constexpr std::size_t size = 16 * Groups;
  Pair current[Groups], correction[Groups];
  for (int k = 0; k < Groups; ++k) {
    current[k] = loadPair(rows + size + 16 * k, rows + 16 * k);
    correction[k] = loadPair(rows + 3 * size + 16 * k, rows + 2 * size + 16 * k);
  }
  IterationState state{rho + 1, rho, rho, last};
  (iterateInGroup<Groups, G>(current, correction, state), ...);
  for (int k = 0; k < Groups; ++k) {
    storePair(rows + size + 16 * k, rows + 16 * k, current[k]);
    storePair(rows + 3 * size + 16 * k, rows + 2 * size + 16 * k, correction[k]);
  }
}

template <int Groups>
VOKS_ITERATION_TARGET void iterateGroups(std::uint8_t* rows, std::int32_t rho, std::int32_t last) {
  iterate<Groups>(rows, rho, last, std::make_integer_sequence<int, Groups>{});
}

VOKS_ITERATION_TARGET void iterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho, std::int32_t last) {
  using Iterations = void (*)(std::uint8_t*, std::int32_t, std::int32_t);
  static constexpr Iterations kByGroups[] = {iterateGroups<1>, iterateGroups<2>, iterateGroups<3>, iterateGroups<4>};
  static_assert(std::size(kByGroups) == kCompositeIterationGroups);
  kByGroups[groups - 1](rows, rho, last);
}

// The start of the iterations with erasures: two rows of Groups groups,
// the erasure locator's and the syndrome polynomial's, times the erasures'
// factors (see compositeMulFactors), the first row in the Pairs' polynomial
// halves and the second in their product halves. The AVX2 level takes it;
// the SSSE3 level's kernel does the same with its own two registers per
// group.
template <int Groups>
VOKS_ITERATION_TARGET void mulFactorPairs(std::uint8_t* rows, const std::uint8_t* factors, std::int32_t count) {
  Pair v[Groups];
  for (int k = 0; k < Groups; ++k) v[k] = loadPair(rows + 16 * (Groups + k), rows + 16 * k);
  for (std::int32_t f = 0; f < count; ++f) {
    const Tables t = tablesOf(factors[f]);
    for (int k = Groups - 1; k > 0; --k) v[k] = addPair(v[k], mulPair(shiftIn(v[k], v[k - 1]), t));
    v[0] = addPair(v[0], mulPair(shiftFirst(v[0]), t));
  }
  for (int k = 0; k < Groups; ++k) storePair(rows + 16 * (Groups + k), rows + 16 * k, v[k]);
}

}  // namespace
}  // namespace voks
