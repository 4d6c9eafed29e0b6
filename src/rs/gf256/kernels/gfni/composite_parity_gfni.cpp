// The block parity with Galois-field affine instructions: the product of a
// block's byte X_s by H_s is one affine instruction per 32 coefficients,
// with X_s's bit matrix (one 8-byte load from compositeMulMatrices) applied
// to H_s's composite bytes, instead of a scalar-table row looked up by H_s's
// nibbles. The powers are read as composite bytes, row s of 16 V bytes
// holding H_s's V chunks.
//
// Compiled for AVX2 and GFNI (see CMakeLists.txt); everything but the entry
// point has internal linkage.
#include <immintrin.h>

#include "rs/gf256/field/composite_affine_matrices.hpp"
#include "rs/gf256/kernels/composite_parity_level.hpp"

namespace voks {
namespace {

using Wide = __m256i;

template <int V>
constexpr std::int32_t powerRowAt(int s) {
  return 16 * V * s;
}

Wide loadWideAnywhere(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const Wide*>(p));
}

// The V chunks of X_s H_s added into sums of two chunks each, an odd last
// chunk into its own 16-byte sum.
template <int V>
struct ProductSums {
  Wide pairs[V / 2];
  Vec last;
};

template <int V>
void clear(ProductSums<V>& sums) {
  for (Wide& w : sums.pairs) w = _mm256_setzero_si256();
  sums.last = _mm_setzero_si128();
}

template <int V>
void addProduct(ProductSums<V>& sums, std::uint8_t x, const std::uint8_t* row) {
  const Wide matrix = _mm256_set1_epi64x(static_cast<long long>(compositeMulMatrices[x]));
  for (int w = 0; w < V / 2; ++w)
    sums.pairs[w] =
        _mm256_xor_si256(sums.pairs[w], _mm256_gf2p8affine_epi64_epi8(loadWideAnywhere(row + 32 * w), matrix, 0));
  if constexpr (V % 2 == 1)
    sums.last = _mm_xor_si128(
        sums.last, _mm_gf2p8affine_epi64_epi8(loadAnywhere(row + 32 * (V / 2)), _mm256_castsi256_si128(matrix), 0));
}

// Chunk v of a sum.
template <int V>
Vec chunkOf(const ProductSums<V>& sums, int v) {
  if (V % 2 == 1 && v == V - 1) return sums.last;
  const Wide pair = sums.pairs[v / 2];
  return v % 2 == 0 ? _mm256_castsi256_si128(pair) : _mm256_extracti128_si256(pair, 1);
}

struct GfniBlocks {
  // One block of message bytes into the remainder r (V registers of 16
  // coefficients, highest power first). The next block waits for r[0], so a
  // short remainder spreads the 16 products over several sums.
  template <int V>
  [[gnu::always_inline]] static void addBlock(Vec (&r)[V], Vec block, const std::uint8_t* powers,
                                              const NibbleImages& phi) {
    constexpr int kChains = V <= 2 ? 4 : 2;
    const Vec top = _mm_xor_si128(apply(phi, block), r[0]);
    const std::uint64_t x[2] = {static_cast<std::uint64_t>(_mm_cvtsi128_si64(top)),
                                static_cast<std::uint64_t>(_mm_extract_epi64(top, 1))};
    ProductSums<V> sums[kChains];
    for (ProductSums<V>& s : sums) clear(s);
    for (int s = 0; s < 16; ++s)
      addProduct(sums[s % kChains], static_cast<std::uint8_t>(x[s / 8] >> (8 * (s % 8))), powers + powerRowAt<V>(s));
    for (int v = 0; v < V; ++v) {
      Vec sum = v + 1 < V ? r[v + 1] : _mm_setzero_si128();
      for (const ProductSums<V>& s : sums) sum = _mm_xor_si128(sum, chunkOf(s, v));
      r[v] = sum;
    }
  }
};

// Composite bytes from nibbles: row s of the nibble form holds, per chunk,
// 16 low nibbles then 16 high ones.
template <int V>
void joinNibbleRows(std::uint8_t* rows, const std::uint8_t* nibbles) {
  for (int s = 0; s < 16; ++s)
    for (int c = 0; c < V; ++c) {
      const std::uint8_t* chunk = nibbles + parityPowerRowAt<V>(s) + 32 * c;
      const Vec joined = _mm_or_si128(load(chunk), _mm_slli_epi16(load(chunk + 16), 4));
      _mm_storeu_si128(reinterpret_cast<Vec*>(rows + powerRowAt<V>(s) + 16 * c), joined);
    }
}

// The powers as composite rows: ready-made rows of two chunks as they come,
// else computed in nibble form and joined.
template <int V>
void gfniParityOfBlocks(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                        const CompositeParityCode& code) {
  if constexpr (V == 2) {
    if (code.powers != nullptr) return parityOfBlocks<GfniBlocks, V>(parity, message, k, code, code.powers);
  }
  CompositeParityPowers nibbles;
  ssse3CompositeParityPowers(nibbles, code);
  alignas(32) std::uint8_t rows[powerRowAt<V>(16)];
  joinNibbleRows<V>(rows, nibbles.nibbles);
  parityOfBlocks<GfniBlocks, V>(parity, message, k, code, rows);
}

using GfniParityOfBlocks = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const CompositeParityCode&);

template <int... V>
constexpr std::array<GfniParityOfBlocks, sizeof...(V)> gfniParityOfBlocksBySize(std::integer_sequence<int, V...>) {
  return {&gfniParityOfBlocks<V + 2>...};
}

}  // namespace

void gfniCompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                         const CompositeParityCode& code) {
  static constexpr auto kBySize =
      gfniParityOfBlocksBySize(std::make_integer_sequence<int, kGfniParityLongestRemainder - 1>{});
  kBySize[static_cast<std::size_t>((code.parity + 15) / 16 - 2)](parity, message, k, code);
}

}  // namespace voks
