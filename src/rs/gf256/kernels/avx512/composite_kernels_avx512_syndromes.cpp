// The word syndromes on 512-bit registers, by Horner's rule in the product
// field (see composite_product_field.hpp), at any number of roots.
//
// A register holds 64 lanes. With r roots in it, each root takes W = 64 / r
// lanes (W = 8 up to 8 roots, 4 up to 16, 2 beyond), and lane j of a root's
// W carries the polynomial of coefficients j, j + W, j + 2 W, ... of the
// word: one step of Horner's rule at z^W then takes W coefficients at once,
// from one broadcast load of W bytes that needs no shuffle. Chains such
// steps run side by side on every Chains-th unit of W coefficients (at
// z^(W Chains)) to hide the multiply's latency; a tree of products by z^W,
// z^2W, ... joins them, and a fold by z^(W/2), ..., z within each root's
// lanes leaves the value in its last lane.
//
// The word's bytes reach the product field by two nibble look-ups (phi's
// images of the nibbles, taken on by psi once per call), the roots by
// phi's look-ups and one affine instruction per power of the chain of
// squares: no step waits for a matrix built at run time.
//
// Every function carries the level's target attribute instead of the file
// being compiled for it (see composite_level_targets.hpp). The loops over
// arrays of registers are unrolled by request, so that the arrays stay in
// registers at any optimisation level that a build picks.

#include "rs/gf256/kernels/avx512/avx512_registers.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "rs/gf256/kernels/avx512/composite_kernels_avx512.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {
namespace {

using Zmm = __m512i;

// The coefficients in the product field lie in a buffer of kBufferBytes,
// the word's last byte (power 0) at its end, led by zeros.
inline constexpr std::int32_t kBufferBytes = 256;

VOKS_TARGET_AVX512 void fillBuffer(std::uint8_t* buffer, const std::uint8_t* word, std::int32_t n,
                                   const NibbleMaps& toProduct) {
  for (std::int32_t end = n, at = kBufferBytes; at > 0; end -= 64, at -= 64) {
    // Bytes end - 64 .. end - 1 of the word, zeros for those below 0.
    Zmm bytes = _mm512_setzero_si512();
    if (end >= 64) {
      bytes = _mm512_loadu_si512(word + end - 64);
    } else if (end > 0) {
      bytes = headLanes(word, end, 64);
    }
    _mm512_store_si512(buffer + at - 64, mapNibbles(bytes, toProduct));
  }
}

// One unit of W coefficients in every W lanes.
template <int W>
VOKS_TARGET_AVX512 Zmm broadcastUnit(const std::uint8_t* p) {
  if constexpr (W == 8) {
    long long unit;
    std::memcpy(&unit, p, sizeof unit);
    return _mm512_set1_epi64(unit);
  } else if constexpr (W == 4) {
    int unit;
    std::memcpy(&unit, p, sizeof unit);
    return _mm512_set1_epi32(unit);
  } else {
    short unit;
    std::memcpy(&unit, p, sizeof unit);
    return _mm512_set1_epi16(unit);
  }
}

// The bytes of a register of roots that the groups of live roots touch.
template <int W>
constexpr std::int32_t registerBytes(std::int32_t live) {
  return std::min(std::max(64 / W, 16), 16 * compositeGroups(live));
}

// Each of the 64 / W roots from first on (field bytes) in its W lanes, as
// composite bytes; live of them from first on are roots, the other lanes
// hold what the groups they touch hold, or zero.
template <int W>
VOKS_TARGET_AVX512 Zmm spreadRoots(const std::uint8_t* roots, std::int32_t first, std::int32_t live,
                                   const NibbleMaps& phi) {
  const Zmm loaded = _mm512_castsi256_si512(_mm256_maskz_loadu_epi8(lowLanes32(registerBytes<W>(live)), roots + first));
  return mapNibbles(_mm512_permutexvar_epi8(loadIndices(kLanesOver<W>), loaded), phi);
}

// Each root's W lanes folded into its last one: lane j and j + W/2 (the
// latter weighs z^(W/2) less), then halves of that, down to pairs.
template <int W>
VOKS_TARGET_AVX512 Zmm foldUnits(Zmm v, const Zmm* powers) {
  if constexpr (W == 8) v = _mm512_xor_si512(v, _mm512_slli_epi64(_mm512_gf2p8mul_epi8(v, powers[2]), 32));
  if constexpr (W >= 4) v = _mm512_xor_si512(v, _mm512_slli_epi32(_mm512_gf2p8mul_epi8(v, powers[1]), 16));
  return _mm512_xor_si512(v, _mm512_slli_epi16(_mm512_gf2p8mul_epi8(v, powers[0]), 8));
}

// The last lane of each root's W, as composite bytes, in the low 64 / W
// bytes.
template <int W>
VOKS_TARGET_AVX512 __m256i valuesOf(Zmm folded) {
  const Zmm composite = affine(folded, productToCompositeMatrix);
  if constexpr (W == 8)
    return _mm256_castsi128_si256(_mm512_cvtepi64_epi8(_mm512_srli_epi64(composite, 56)));
  else if constexpr (W == 4)
    return _mm256_castsi128_si256(_mm512_cvtepi32_epi8(_mm512_srli_epi32(composite, 24)));
  else
    return _mm512_cvtepi16_epi8(_mm512_srli_epi16(composite, 8));
}

// The values at Registers registers of roots (64 / W each) from first on,
// live of them kept and the rest of dst's bytes (16 per group that they
// touch, up to 32 per register) cleared.
template <int W, int Registers, int Chains>
VOKS_TARGET_AVX512 void hornerPass(std::uint8_t* dst, const std::uint8_t* buffer, std::int32_t terms,
                                   const std::uint8_t* roots, std::int32_t first, std::int32_t live,
                                   const NibbleMaps& phi) {
  constexpr int kRootsPerRegister = 64 / W;
  constexpr int kLadder = std::countr_zero(static_cast<unsigned>(W * Chains));
  const std::int32_t units = (terms + W - 1) / W;
  const std::int32_t steps = (units + Chains - 1) / Chains;
  const std::uint8_t* u = buffer + kBufferBytes - W * Chains * steps;
  // powers[r][e] = z^(2^e) for the roots of register r, up to z^(W Chains),
  // each one affine instruction from the composite roots.
  Zmm powers[Registers][kLadder + 1], acc[Registers][Chains];
  #pragma GCC unroll 16
  for (int r = 0; r < Registers; ++r) {
    const Zmm composite = spreadRoots<W>(roots, first + kRootsPerRegister * r, live - kRootsPerRegister * r, phi);
    #pragma GCC unroll 16
    for (int e = 0; e <= kLadder; ++e)
      powers[r][e] = affine(composite, compositeToProductPowerMatrices[static_cast<std::size_t>(e)]);
    #pragma GCC unroll 16
    for (int k = 0; k < Chains; ++k) acc[r][k] = _mm512_setzero_si512();
  }
  for (std::int32_t m = 0; m < steps; ++m)
    #pragma GCC unroll 16
    for (int k = 0; k < Chains; ++k) {
      const Zmm c = broadcastUnit<W>(u + W * (Chains * m + k));
      #pragma GCC unroll 16
      for (int r = 0; r < Registers; ++r)
        acc[r][k] = _mm512_xor_si512(_mm512_gf2p8mul_epi8(acc[r][k], powers[r][kLadder]), c);
    }
  constexpr int kUnitPower = std::countr_zero(static_cast<unsigned>(W));
  #pragma GCC unroll 16
  for (int r = 0; r < Registers; ++r) {
    #pragma GCC unroll 16
    for (int e = kUnitPower, width = Chains; width > 1; ++e, width /= 2)
      #pragma GCC unroll 16
      for (int j = 0; j < width / 2; ++j)
        acc[r][j] = _mm512_xor_si512(_mm512_gf2p8mul_epi8(acc[r][2 * j], powers[r][e]), acc[r][2 * j + 1]);
    const __m256i values = valuesOf<W>(foldUnits<W>(acc[r][0], powers[r]));
    const std::int32_t registerLive = live - kRootsPerRegister * r;
    _mm256_mask_storeu_epi8(dst + kRootsPerRegister * r, lowLanes32(registerBytes<W>(registerLive)),
                            _mm256_maskz_mov_epi8(lowLanes32(registerLive), values));
  }
}

// A pass over the coefficients serves up to four registers of 32 roots;
// with fewer, more chains per register keep as many products in flight.
VOKS_TARGET_AVX512 void evaluateAtRoots(std::uint8_t* dst, const std::uint8_t* buffer, std::int32_t terms,
                                        const std::uint8_t* roots, std::int32_t count, const NibbleMaps& phi) {
  if (count <= 8) return hornerPass<8, 1, 8>(dst, buffer, terms, roots, 0, count, phi);
  if (count <= 16) return hornerPass<4, 1, 8>(dst, buffer, terms, roots, 0, count, phi);
  using Pass = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, const std::uint8_t*, std::int32_t,
                        std::int32_t, const NibbleMaps&);
  static constexpr Pass kPasses[] = {hornerPass<2, 1, 8>, hornerPass<2, 2, 4>, hornerPass<2, 3, 2>,
                                     hornerPass<2, 4, 2>};
  for (std::int32_t first = 0; first < count; first += 128) {
    const std::int32_t registers = std::min((count - first + 31) / 32, 4);
    kPasses[registers - 1](dst + first, buffer, terms, roots, first, count - first, phi);
  }
}

}  // namespace

VOKS_TARGET_AVX512 void avx512CompositeWordSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                                     const std::uint8_t* nibbleImages, const std::uint8_t* roots,
                                                     std::int32_t count) {
  const NibbleMaps phi = nibbleMapsOf(nibbleImages);
  alignas(64) std::uint8_t buffer[kBufferBytes];
  fillBuffer(buffer, word, n, productNibbleMaps(phi));
  evaluateAtRoots(dst, buffer, n, roots, count, phi);
}

}  // namespace voks
