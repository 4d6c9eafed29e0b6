// The parts of the block parity that the vector levels share: the change
// of basis by nibble images and the loop over the message's blocks, over a
// level's traits L, whose addBlock<V>(r, block, powers, phi) is its step of
// one block (inlined into the loop, which keeps its constants in
// registers). Only files compiled for a vector level include this header;
// everything here has internal linkage, so each file compiles its own copy
// for its own level.
#pragma once

#include <tmmintrin.h>

#include <array>
#include <cstring>
#include <utility>

#include "rs/gf256/kernels/composite_partial_groups.hpp"
#include "rs/gf256/kernels/composite_parity.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

namespace voks {
namespace {

using Vec = __m128i;

Vec load(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const Vec*>(p)); }
Vec loadAnywhere(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Vec*>(p)); }
void store(std::uint8_t* p, Vec v) { _mm_store_si128(reinterpret_cast<Vec*>(p), v); }
Vec lowNibbles(Vec v) { return _mm_and_si128(v, _mm_set1_epi8(0x0F)); }
Vec highNibbles(Vec v) { return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F)); }

// A linear map of bytes given by the images of the low and the high nibbles.
struct NibbleImages {
  Vec low, high;
};

NibbleImages imagesAt(const std::uint8_t* images) { return {load(images), load(images + 16)}; }
Vec apply(const NibbleImages& map, Vec v) {
  return _mm_xor_si128(_mm_shuffle_epi8(map.low, lowNibbles(v)), _mm_shuffle_epi8(map.high, highNibbles(v)));
}

// The V chunks of the remainder, back in the field's bytes: the whole
// chunks stored directly, the part of the last one that p covers copied.
template <int V>
void storeParity(std::uint8_t* parity, const Vec (&r)[V], const CompositeParityCode& code) {
  const NibbleImages inverse = imagesAt(code.fromComposite);
  for (int v = 0; v + 1 < V; ++v) _mm_storeu_si128(reinterpret_cast<Vec*>(parity + 16 * v), apply(inverse, r[v]));
  const std::int32_t rest = code.parity - 16 * (V - 1);
  const Vec last = apply(inverse, r[V - 1]);
  if (rest == 16) {
    _mm_storeu_si128(reinterpret_cast<Vec*>(parity + 16 * (V - 1)), last);
    return;
  }
  alignas(16) std::uint8_t out[16];
  store(out, last);
  std::memcpy(parity + 16 * (V - 1), out, static_cast<std::size_t>(rest));
}

// The remainder r has V chunks of 16 coefficients, highest power first.
template <class L, int V>
void parityOfBlocks(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                    const CompositeParityCode& code, const std::uint8_t* powers) {
  const NibbleImages phi = imagesAt(code.toComposite);
  Vec r[V];
  for (Vec& v : r) v = _mm_setzero_si128();
  const std::int32_t head = k % 16;
  if (head != 0) L::template addBlock<V>(r, headBlock(message, k, head), powers, phi);
  for (std::int32_t i = head; i < k; i += 16) L::template addBlock<V>(r, loadAnywhere(message + i), powers, phi);
  storeParity(parity, r, code);
}

using ParityOfBlocks = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const CompositeParityCode&,
                                const std::uint8_t*);

// parityOfBlocks for V = First .. First + sizeof V - 1, entry V - First.
template <class L, int First, int... V>
constexpr std::array<ParityOfBlocks, sizeof...(V)> parityOfBlocksBySize(std::integer_sequence<int, V...>) {
  return {&parityOfBlocks<L, First + V>...};
}

}  // namespace
}  // namespace voks
