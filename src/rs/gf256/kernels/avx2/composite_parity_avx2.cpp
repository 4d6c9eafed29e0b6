// The block parity with 256-bit shuffles: one instruction looks up the two
// nibbles of 16 coefficients of a product, each half in its own table.
//
// Compiled for AVX2 (see CMakeLists.txt); everything but the entry point has
// internal linkage.
#include <immintrin.h>

#include "rs/gf256/kernels/composite_parity_nibble_powers.hpp"

namespace voks {
namespace {

using Wide = __m256i;

Wide loadWide(const std::uint8_t* p) { return _mm256_load_si256(reinterpret_cast<const Wide*>(p)); }
// Ready-made powers are only 16-byte aligned.
Wide loadWideAnywhere(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const Wide*>(p));
}

// Keeps the additions into a sum in program order: regrouped into a tree,
// they hold every product of a block at once and spill registers. (Long
// remainders are faster left to the compiler.)
void inOrder(Wide& sum) { asm("" : "+x"(sum)); }

// sum += X_s H_s, both halves of the product: a scalar row as one 256-bit
// register holds the low table in its low half and the high table in its
// high half, just as a chunk of powers holds the low and the high nibbles.
// The bytes of X come out of two 64-bit halves by independent shifts.
template <int V>
void addProduct(Wide (&sum)[V], const std::uint64_t (&x)[2], int s, const std::uint8_t* powers) {
  const Wide tables = loadWide(scalarTablesOf(static_cast<std::uint8_t>(x[s / 8] >> (8 * (s % 8)))));
  for (int v = 0; v < V; ++v) {
    const Wide nibbles = loadWideAnywhere(powers + parityPowerRowAt<V>(s) + 32 * v);
    sum[v] = _mm256_xor_si256(sum[v], _mm256_shuffle_epi8(tables, nibbles));
    if constexpr (V <= 2) inOrder(sum[v]);
  }
}

struct Avx2Blocks {
  // One block of message bytes into the remainder r (V registers of 16
  // coefficients, highest power first); the halves of the products are added
  // when the block ends. The next block waits for r[0], so a short remainder
  // spreads the 16 products over several sums (short chains of additions, as
  // many as the registers hold).
  template <int V>
  [[gnu::always_inline]] static void addBlock(Vec (&r)[V], Vec block, const std::uint8_t* powers,
                                              const NibbleImages& phi) {
    constexpr int kChains = V == 1 ? 4 : V == 2 ? 2 : 1;
    const Vec top = _mm_xor_si128(apply(phi, block), r[0]);
    const std::uint64_t x[2] = {static_cast<std::uint64_t>(_mm_cvtsi128_si64(top)),
                                static_cast<std::uint64_t>(_mm_extract_epi64(top, 1))};
    Wide a[V], b[V], c[V], d[V];
    for (int v = 0; v < V; ++v) a[v] = b[v] = c[v] = d[v] = _mm256_setzero_si256();
    for (int s = 0; s < 16; s += kChains) {
      addProduct(a, x, s, powers);
      if constexpr (kChains >= 2) addProduct(b, x, s + 1, powers);
      if constexpr (kChains == 4) {
        addProduct(c, x, s + 2, powers);
        addProduct(d, x, s + 3, powers);
      }
    }
    for (int v = 0; v < V; ++v) {
      const Wide both = _mm256_xor_si256(_mm256_xor_si256(a[v], b[v]), _mm256_xor_si256(c[v], d[v]));
      const Vec moved = v + 1 < V ? r[v + 1] : _mm_setzero_si128();
      r[v] = _mm_xor_si128(moved, _mm_xor_si128(_mm256_castsi256_si128(both), _mm256_extracti128_si256(both, 1)));
    }
  }

  // Both chunks of a row at once: the low nibbles of both and their high
  // nibbles, then each chunk's two halves brought together.
  static void splitPowerRows(CompositeParityPowers& powers, const std::uint8_t* rows) {
    const Wide nibbles = _mm256_set1_epi8(0x0F);
    for (int s = 0; s < 16; ++s) {
      const Wide row = loadWideAnywhere(rows + 32 * s);
      const Wide low = _mm256_and_si256(row, nibbles), high = _mm256_and_si256(_mm256_srli_epi16(row, 4), nibbles);
      std::uint8_t* out = powers.nibbles + parityPowerRowAt<2>(s);
      _mm256_store_si256(reinterpret_cast<Wide*>(out), _mm256_permute2x128_si256(low, high, 0x20));
      _mm256_store_si256(reinterpret_cast<Wide*>(out + 32), _mm256_permute2x128_si256(low, high, 0x31));
    }
  }
};

}  // namespace

void avx2CompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                         const CompositeParityCode& code) {
  parityOfMessage<Avx2Blocks>(parity, message, k, code);
}

}  // namespace voks
