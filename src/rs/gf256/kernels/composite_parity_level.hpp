// The parts of the block parity that both vector levels share: the change
// of basis by nibble images and the loop over the message's blocks. Only the
// parity kernels' own files include it, each after defining
// VOKS_PARITY_TARGET as its level's target attribute; everything here has
// internal linkage, so each file compiles its own copy for its own level.
// The including file defines addBlock, the level's step of one block.
#pragma once

#include <tmmintrin.h>

#include <array>
#include <cstring>
#include <utility>

#include "rs/gf256/kernels/composite_parity.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

namespace voks {
namespace {

using Vec = __m128i;

VOKS_PARITY_TARGET Vec load(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const Vec*>(p)); }
VOKS_PARITY_TARGET Vec loadAnywhere(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Vec*>(p)); }
VOKS_PARITY_TARGET void store(std::uint8_t* p, Vec v) { _mm_store_si128(reinterpret_cast<Vec*>(p), v); }
VOKS_PARITY_TARGET Vec lowNibbles(Vec v) { return _mm_and_si128(v, _mm_set1_epi8(0x0F)); }
VOKS_PARITY_TARGET Vec highNibbles(Vec v) { return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F)); }

// A linear map of bytes given by the images of the low and the high nibbles.
struct NibbleImages {
  Vec low, high;
};

VOKS_PARITY_TARGET NibbleImages imagesAt(const std::uint8_t* images) { return {load(images), load(images + 16)}; }
VOKS_PARITY_TARGET Vec apply(const NibbleImages& map, Vec v) {
  return _mm_xor_si128(_mm_shuffle_epi8(map.low, lowNibbles(v)), _mm_shuffle_epi8(map.high, highNibbles(v)));
}

// One block of 16 message bytes into the remainder r (V chunks of 16
// coefficients, highest power first), phi converting the block; inlined
// into the loop, which keeps its constants in registers.
template <int V>
[[gnu::always_inline]] VOKS_PARITY_TARGET inline void addBlock(Vec (&r)[V], Vec block, const std::uint8_t* powers,
                                                               const NibbleImages& phi);

// The first head (1 .. 15) message bytes at the top of a block, zeros
// below. A message of a block or more is read in one load that stays
// inside it; the shuffle then needs no store to forward.
VOKS_PARITY_TARGET Vec headBlock(const std::uint8_t* message, std::int32_t k, std::int32_t head) {
  if (k >= 16) return _mm_shuffle_epi8(loadAnywhere(message), loadAnywhere(compositeHeadShuffle.data() + head));
  alignas(16) std::uint8_t first[16] = {};
  std::memcpy(first + 16 - head, message, static_cast<std::size_t>(head));
  return load(first);
}

// The V chunks of the remainder, back in the field's bytes: the whole
// chunks stored directly, the part of the last one that p covers copied.
template <int V>
VOKS_PARITY_TARGET void storeParity(std::uint8_t* parity, const Vec (&r)[V], const CompositeParityCode& code) {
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

template <int V>
VOKS_PARITY_TARGET void parityOfBlocks(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                                       const CompositeParityCode& code, const std::uint8_t* powers) {
  const NibbleImages phi = imagesAt(code.toComposite);
  Vec r[V];
  for (Vec& v : r) v = _mm_setzero_si128();
  const std::int32_t head = k % 16;
  if (head != 0) addBlock(r, headBlock(message, k, head), powers, phi);
  for (std::int32_t i = head; i < k; i += 16) addBlock(r, loadAnywhere(message + i), powers, phi);
  storeParity(parity, r, code);
}

using ParityOfBlocks = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const CompositeParityCode&,
                                const std::uint8_t*);

// parityOfBlocks for V = 1 .. 16, entry V - 1.
template <int... V>
constexpr std::array<ParityOfBlocks, sizeof...(V)> parityOfBlocksBySize(std::integer_sequence<int, V...>) {
  return {&parityOfBlocks<V + 1>...};
}

}  // namespace
}  // namespace voks
