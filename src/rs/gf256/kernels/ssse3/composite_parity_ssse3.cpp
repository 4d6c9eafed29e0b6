// The block parity with 128-bit shuffles: the remainder lives in V registers
// of 16 bytes, so moving it up by a block is a renaming of registers.
//
// Compiled for SSSE3 (see CMakeLists.txt); everything but the entry points
// has internal linkage.

#include "rs/gf256/kernels/composite_parity_nibble_powers.hpp"

namespace voks {
namespace {

// c v for the element c whose scalar tables are the row, v given by its
// nibbles.
Vec product(const std::uint8_t* row, Vec low, Vec high) {
  return _mm_xor_si128(_mm_shuffle_epi8(load(row), low), _mm_shuffle_epi8(load(row + 16), high));
}

// G_u = x^(p + u) mod g, V chunks of 16 coefficients; G_u is H_(15 - u).
template <int V>
using Powers = Vec[16][V];

template <int V>
void storeNibbles(CompositeParityPowers& powers, int u, const Vec (&chunk)[V]) {
  for (int c = 0; c < V; ++c) {
    std::uint8_t* row = powers.nibbles + parityPowerRowAt<V>(15 - u) + 32 * c;
    store(row, lowNibbles(chunk[c]));
    store(row + 16, highNibbles(chunk[c]));
  }
}

// G_(u+T) .. G_(u+2T-1) from G_u .. G_(u+T-1): G_(u+T+t) = x^T G_(u+t) mod g
// is G_(u+t) moved up by T bytes plus its top T coefficients times
// G_(T-1) .. G_0, the same step as a block of T message bytes. The T results
// are independent of one another: with T = 2 the 16 powers take eight
// dependent steps instead of fifteen, for 29 products instead of 15. That
// pays for short remainders only, where the steps' latency and not their
// work sets the time.
template <int T, int V>
void advancePowers(Powers<V>& g, CompositeParityPowers& powers, int u) {
  for (int t = u; t < u + T; ++t) {
    Vec(&out)[V] = g[T + t];
    for (int c = 0; c < V; ++c) out[c] = _mm_alignr_epi8(c + 1 < V ? g[t][c + 1] : _mm_setzero_si128(), g[t][c], T);
    const auto top = static_cast<std::uint64_t>(_mm_cvtsi128_si64(g[t][0]));
    for (int s = 0; s < T; ++s) {
      const std::uint8_t* row = scalarTablesOf(static_cast<std::uint8_t>(top >> (8 * s)));
      const std::uint8_t* h = powers.nibbles + parityPowerRowAt<V>(15 - (T - 1 - s));
      for (int c = 0; c < V; ++c) out[c] = _mm_xor_si128(out[c], product(row, load(h + 32 * c), load(h + 32 * c + 16)));
    }
    storeNibbles(powers, T + t, out);
  }
}

template <int V>
void powersOf(CompositeParityPowers& powers, const CompositeParityCode& code) {
  // x^p mod g is g below its top, from the highest power down: chunk c is
  // the 16 coefficients that end at p - 1 - 16 c, reversed, with zeros
  // below g_0.
  const std::int32_t p = code.parity;
  alignas(16) std::uint8_t generator[16 + 16 * V] = {};
  std::memcpy(generator + 16, code.generator, static_cast<std::size_t>(p));
  const Vec reverse = _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  const NibbleImages phi = imagesAt(code.toComposite);
  Powers<V> g;
  for (int c = 0; c < V; ++c) g[0][c] = apply(phi, _mm_shuffle_epi8(loadAnywhere(generator + p - 16 * c), reverse));
  storeNibbles(powers, 0, g[0]);
  advancePowers<1>(g, powers, 0);
  if constexpr (V <= 4) {
    for (int u = 0; u < 14; u += 2) advancePowers<2>(g, powers, u);
  } else {
    for (int u = 1; u < 15; ++u) advancePowers<1>(g, powers, u);
  }
}

struct Ssse3Blocks {
  // One block of message bytes into the remainder r (V registers, highest
  // power first). Short remainders keep two sums so that the 16 products do
  // not form one chain of additions.
  template <int V>
  [[gnu::always_inline]] static void addBlock(Vec (&r)[V], Vec block, const std::uint8_t* powers,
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
        const std::uint8_t* nibbles = powers + parityPowerRowAt<V>(s) + 32 * v;
        sum[v] = _mm_xor_si128(
            sum[v], _mm_xor_si128(_mm_shuffle_epi8(low, load(nibbles)), _mm_shuffle_epi8(high, load(nibbles + 16))));
      }
    }
    for (int v = 0; v < V; ++v) r[v] = kSums == 2 ? _mm_xor_si128(sums[0][v], sums[kSums - 1][v]) : sums[0][v];
  }

  static void splitPowerRows(CompositeParityPowers& powers, const std::uint8_t* rows) {
    for (int s = 0; s < 16; ++s) {
      const Vec chunk[2] = {load(rows + 32 * s), load(rows + 32 * s + 16)};
      storeNibbles(powers, 15 - s, chunk);
    }
  }
};

using PowersOf = void (*)(CompositeParityPowers&, const CompositeParityCode&);

template <int... V>
constexpr std::array<PowersOf, sizeof...(V)> powersOfBySize(std::integer_sequence<int, V...>) {
  return {&powersOf<V + 1>...};
}

}  // namespace

void ssse3CompositeParityPowers(CompositeParityPowers& powers, const CompositeParityCode& code) {
  static constexpr auto kBySize = powersOfBySize(std::make_integer_sequence<int, 16>{});
  kBySize[static_cast<std::size_t>((code.parity + 15) / 16 - 1)](powers, code);
}

void ssse3CompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                          const CompositeParityCode& code) {
  parityOfMessage<Ssse3Blocks>(parity, message, k, code);
}

}  // namespace voks
