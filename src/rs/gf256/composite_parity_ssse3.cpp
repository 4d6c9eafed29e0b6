// The block parity with 128-bit shuffles: the remainder lives in V registers
// of 16 bytes, so moving it up by a block is a renaming of registers.
//
// Every function carries the ssse3 target attribute instead of the file
// being compiled for SSSE3 (see composite_kernels_ssse3.cpp).
#include <tmmintrin.h>

#include <array>
#include <cstring>
#include <utility>

#include "rs/gf256/composite_parity.hpp"
#include "rs/gf256/composite_scalar_tables.hpp"

#define VOKS_TARGET_SSSE3 [[gnu::target("ssse3")]]

namespace voks {
namespace {

using Vec = __m128i;

VOKS_TARGET_SSSE3 Vec load(const std::uint8_t* p) { return _mm_load_si128(reinterpret_cast<const Vec*>(p)); }
VOKS_TARGET_SSSE3 Vec loadAnywhere(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const Vec*>(p)); }
VOKS_TARGET_SSSE3 void store(std::uint8_t* p, Vec v) { _mm_store_si128(reinterpret_cast<Vec*>(p), v); }
VOKS_TARGET_SSSE3 Vec lowNibbles(Vec v) { return _mm_and_si128(v, _mm_set1_epi8(0x0F)); }
VOKS_TARGET_SSSE3 Vec highNibbles(Vec v) { return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F)); }

// A linear map of bytes given by the images of the low and the high nibbles.
struct NibbleImages {
  Vec low, high;
};

VOKS_TARGET_SSSE3 NibbleImages imagesAt(const std::uint8_t* images) { return {load(images), load(images + 16)}; }
VOKS_TARGET_SSSE3 Vec apply(const NibbleImages& map, Vec v) {
  return _mm_xor_si128(_mm_shuffle_epi8(map.low, lowNibbles(v)), _mm_shuffle_epi8(map.high, highNibbles(v)));
}

// c v for the element c whose scalar tables are the row, v given by its nibbles.
VOKS_TARGET_SSSE3 Vec product(const std::uint8_t* row, Vec low, Vec high) {
  return _mm_xor_si128(_mm_shuffle_epi8(load(row), low), _mm_shuffle_epi8(load(row + 16), high));
}

const std::uint8_t* scalarTablesOf(std::uint8_t c) { return compositeScalarTableRows.data() + kCompositeScalarTableRow * c; }

// One block of message bytes into the remainder r (V registers, highest
// power first). Short remainders keep two sums so that the 16 products do
// not form one chain of additions.
template <int V>
VOKS_TARGET_SSSE3 void addBlock(Vec (&r)[V], Vec block, const CompositeParityPowers& powers,
                                const NibbleImages& phi) {
  constexpr int kSums = V <= 2 ? 2 : 1;
  alignas(16) std::uint8_t x[16];
  store(x, _mm_xor_si128(apply(phi, block), r[0]));
  Vec sums[kSums][V];
  for (int v = 0; v < V; ++v) {
    sums[0][v] = v + 1 < V ? r[v + 1] : _mm_setzero_si128();
    if constexpr (kSums == 2) sums[1][v] = _mm_setzero_si128();
  }
  for (int s = 0; s < 16; ++s) {
    const std::uint8_t* row = scalarTablesOf(x[s]);
    const Vec low = load(row), high = load(row + 16);
    Vec(&sum)[V] = sums[s % kSums];
    for (int v = 0; v < V; ++v) {
      const std::uint8_t* nibbles = powers.nibbles[s] + 32 * v;
      sum[v] = _mm_xor_si128(sum[v], _mm_xor_si128(_mm_shuffle_epi8(low, load(nibbles)),
                                                   _mm_shuffle_epi8(high, load(nibbles + 16))));
    }
  }
  for (int v = 0; v < V; ++v) r[v] = kSums == 2 ? _mm_xor_si128(sums[0][v], sums[kSums - 1][v]) : sums[0][v];
}

template <int V>
VOKS_TARGET_SSSE3 void parityOfBlocks(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                                      const CompositeParityCode& code, const CompositeParityPowers& powers) {
  const NibbleImages phi = imagesAt(code.toComposite);
  Vec r[V];
  for (Vec& v : r) v = _mm_setzero_si128();
  const std::int32_t head = k % 16;
  if (head != 0) {
    alignas(16) std::uint8_t first[16] = {};
    std::memcpy(first + 16 - head, message, static_cast<std::size_t>(head));
    addBlock(r, load(first), powers, phi);
  }
  for (std::int32_t i = head; i < k; i += 16) addBlock(r, loadAnywhere(message + i), powers, phi);
  const NibbleImages inverse = imagesAt(code.fromComposite);
  alignas(16) std::uint8_t out[16 * V];
  for (int v = 0; v < V; ++v) store(out + 16 * v, apply(inverse, r[v]));
  std::memcpy(parity, out, static_cast<std::size_t>(code.parity));
}

using ParityOfBlocks = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const CompositeParityCode&,
                                const CompositeParityPowers&);

template <int... V>
constexpr std::array<ParityOfBlocks, sizeof...(V)> parityOfBlocksBySize(std::integer_sequence<int, V...>) {
  return {&parityOfBlocks<V + 1>...};
}

}  // namespace

VOKS_TARGET_SSSE3 void ssse3CompositeParityPowers(CompositeParityPowers& powers, const CompositeParityCode& code) {
  const std::int32_t p = code.parity;
  const int chunks = (p + 15) / 16;
  alignas(16) std::uint8_t g[256];
  std::memset(g + 16 * (chunks - 1), 0, 16);
  std::memcpy(g, code.generator, static_cast<std::size_t>(p));
  const NibbleImages phi = imagesAt(code.toComposite);
  Vec gLow[16], gHigh[16], power[17];
  for (int c = 0; c < chunks; ++c) {
    power[c] = apply(phi, load(g + 16 * c));
    gLow[c] = lowNibbles(power[c]);
    gHigh[c] = highNibbles(power[c]);
  }
  power[chunks] = _mm_setzero_si128();
  // H_15 = x^p mod g is g below its top; each next power is the last moved
  // up by one, its top coefficient folded back in by g.
  for (int s = 15;; --s) {
    for (int c = 0; c < chunks; ++c) {
      store(powers.nibbles[s] + 32 * c, lowNibbles(power[c]));
      store(powers.nibbles[s] + 32 * c + 16, highNibbles(power[c]));
    }
    if (s == 0) break;
    const std::uint8_t* top = scalarTablesOf(static_cast<std::uint8_t>(_mm_cvtsi128_si32(power[0])));
    for (int c = 0; c < chunks; ++c)
      power[c] = _mm_xor_si128(_mm_alignr_epi8(power[c + 1], power[c], 1), product(top, gLow[c], gHigh[c]));
  }
}

void ssse3CompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                          const CompositeParityCode& code) {
  static constexpr auto kBySize = parityOfBlocksBySize(std::make_integer_sequence<int, 16>{});
  CompositeParityPowers powers;
  ssse3CompositeParityPowers(powers, code);
  kBySize[static_cast<std::size_t>((code.parity + 15) / 16 - 1)](parity, message, k, code, powers);
}

}  // namespace voks
