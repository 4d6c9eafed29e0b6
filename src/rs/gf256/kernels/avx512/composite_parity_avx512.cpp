// The block parity (see composite_parity.hpp) on 512-bit registers, in the
// product field (see composite_product_field.hpp), for remainders of one or
// two chunks (p <= 32).
//
// The remainder R of P = 16 V lanes (highest power first, zero from p on)
// takes 16 message bytes a block: R := R moved up by 16 lanes + the sum over
// s of X_s H_s, X = M + the top 16 lanes of R, H_s = x^(p + 15 - s) mod g.
// The powers share registers: H_s's P lanes are spread over 64 lanes, W =
// 64 / P to a coefficient, lane W t + w holding coefficient t of H_(W q + w)
// in register q. One permutation puts X_(W q + w) in lane W t + w for every
// t, so a block takes 16 / W multiplies, a sum of the registers, and sums of
// each coefficient's W lanes; the remainder itself stays spread so.
//
// The powers come from x^p mod g = g - x^p two at a time: with H_15 and H_14,
// H_(s-2) = (H_s moved up by two lanes) + H_s[0] H_14 + H_s[1] H_15, one chain
// from each. Ready-made powers (CompositeParityCode::powers) are not read.
//
// Every function carries the level's target attribute instead of the file
// being compiled for it (see composite_level_targets.hpp).

#include "rs/gf256/kernels/avx512/avx512_registers.hpp"

#include <array>
#include <cstdint>

#include "rs/gf256/kernels/avx512/composite_kernels_avx512.hpp"
#include "rs/gf256/kernels/composite_parity.hpp"

namespace voks {
namespace {

using Zmm = __m512i;

alignas(64) constexpr auto kReversed = indicesOf<std::uint8_t>([](int lane) { return 63 - lane; });
// Lane l holds W (l mod W): where a spread coefficient of the lane's unit
// lies.
template <int W>
alignas(64) constexpr auto kLaneInUnit = indicesOf<std::uint8_t>([](int lane) { return lane % W * W; });

// Lane t := lane t + by (lanes past the top cleared), within the P lanes.
template <int P>
VOKS_TARGET_AVX512 Zmm moveUp(Zmm v, int by) {
  const __mmask64 kept = (__mmask64{1} << (P - by)) - 1;
  const Zmm up = _mm512_add_epi8(loadIndices(kLanes), _mm512_set1_epi8(static_cast<char>(by)));
  return _mm512_maskz_permutexvar_epi8(kept, up, v);
}

// Lane i of v in every lane.
VOKS_TARGET_AVX512 Zmm laneEverywhere(Zmm v, int i) {
  return _mm512_permutexvar_epi8(_mm512_set1_epi8(static_cast<char>(i)), v);
}

// The powers H_0 .. H_15 in the product field, P lanes each.
template <int P>
VOKS_TARGET_AVX512 void powersOf(Zmm (&h)[16], Zmm top) {
  h[15] = top;
  h[14] = _mm512_xor_si512(moveUp<P>(top, 1), _mm512_gf2p8mul_epi8(laneEverywhere(top, 0), top));
  for (int s = 15; s >= 2; --s)
    h[s - 2] = _mm512_xor_si512(moveUp<P>(h[s], 2),
                                _mm512_xor_si512(_mm512_gf2p8mul_epi8(laneEverywhere(h[s], 0), h[14]),
                                                 _mm512_gf2p8mul_epi8(laneEverywhere(h[s], 1), h[15])));
}

// The registers of spread powers: lane W t + w of register q holds lane t of
// H_(W q + w).
template <int P>
VOKS_TARGET_AVX512 void spreadPowers(Zmm (&rows)[16 * P / 64], const Zmm (&h)[16]) {
  constexpr int W = 64 / P;
  const Zmm bytes = loadIndices(kPairedBytes);
  if constexpr (W == 4) {
    // Bytes of two rows side by side, then 16-bit units of two such.
    for (int q = 0; q < 4; ++q) {
      const Zmm low = _mm512_permutex2var_epi8(h[4 * q], bytes, h[4 * q + 1]);
      const Zmm high = _mm512_permutex2var_epi8(h[4 * q + 2], bytes, h[4 * q + 3]);
      rows[q] = _mm512_permutex2var_epi16(low, loadIndices(kPairedUnits), high);
    }
  } else {
    for (int q = 0; q < 8; ++q) rows[q] = _mm512_permutex2var_epi8(h[2 * q], bytes, h[2 * q + 1]);
  }
}

// The remainder stays spread over the registers as the powers are: its
// coefficient t in lane W t (the other lanes hold what the sums leave
// there), so that no step of the block chain gathers lanes.

// Lane W t + w := coefficient W q + w of the spread x, for each register q
// of products.
template <int W>
VOKS_TARGET_AVX512 Zmm unitOf(Zmm x, int q) {
  return _mm512_permutexvar_epi8(
      _mm512_add_epi8(loadIndices(kLaneInUnit<W>), _mm512_set1_epi8(static_cast<char>(W * W * q))), x);
}

// The sum of each coefficient's W lanes, in its first lane.
template <int W>
VOKS_TARGET_AVX512 Zmm sumUnits(Zmm v) {
  if constexpr (W == 4) {
    v = _mm512_xor_si512(v, _mm512_srli_epi32(v, 16));
    return _mm512_xor_si512(v, _mm512_srli_epi32(v, 8));
  } else {
    return _mm512_xor_si512(v, _mm512_srli_epi16(v, 8));
  }
}

// The spread remainder moved up by 16 coefficients: for P = 32 the high 32
// lanes come down, for P = 16 nothing is left.
template <int P>
VOKS_TARGET_AVX512 Zmm moveUpBlock(Zmm r) {
  if constexpr (P == 16) return _mm512_setzero_si512();
  return _mm512_maskz_shuffle_i64x2(0x0F, r, r, 0xEE);
}

// One block of 16 message bytes (product field, spread: byte s in lane W s)
// into the spread r.
template <int P>
VOKS_TARGET_AVX512 Zmm addBlock(Zmm r, Zmm block, const Zmm (&rows)[16 * P / 64]) {
  constexpr int W = 64 / P, kRegisters = 16 * P / 64;
  const Zmm x = _mm512_xor_si512(block, r);
  Zmm products[kRegisters];
  for (int q = 0; q < kRegisters; ++q) products[q] = _mm512_gf2p8mul_epi8(unitOf<W>(x, q), rows[q]);
  for (int width = kRegisters; width > 1; width /= 2)
    for (int j = 0; j < width / 2; ++j) products[j] = _mm512_xor_si512(products[2 * j], products[2 * j + 1]);
  return _mm512_xor_si512(moveUpBlock<P>(r), sumUnits<W>(products[0]));
}

// Message bytes first .. first + 15, spread (byte s in lane W s), or for a
// head of h < 16 bytes, those as bytes 16 - h .. 15 with zeros before.
template <int W>
VOKS_TARGET_AVX512 Zmm messageBlock(const std::uint8_t* message, std::int32_t first, std::int32_t h,
                                    const NibbleMaps& toProduct) {
  Zmm bytes;
  if (h == 16) {
    bytes = _mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(message + first)));
  } else {
    bytes = headLanes(message, h, 16);
  }
  return _mm512_permutexvar_epi8(loadIndices(kLanesOver<W>), mapNibbles(bytes, toProduct));
}

template <int P>
VOKS_TARGET_AVX512 void parityOfBlocks(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                                       const CompositeParityCode& code) {
  const std::int32_t p = code.parity;
  const NibbleMaps toProduct = productNibbleMaps(nibbleMapsOf(code.toComposite));
  // x^p mod g, highest power first: lane t holds g_(p - 1 - t).
  const Zmm reversed = loadIndices(kReversed);
  const __mmask64 live = lowLanes64(p);
  const Zmm g = _mm512_maskz_loadu_epi8(live, code.generator);
  const Zmm top = _mm512_maskz_permutexvar_epi8(
      live, _mm512_sub_epi8(reversed, _mm512_set1_epi8(static_cast<char>(64 - p))), mapNibbles(g, toProduct));
  Zmm h[16];
  powersOf<P>(h, top);
  Zmm rows[16 * P / 64];
  spreadPowers<P>(rows, h);
  constexpr int W = 64 / P;
  Zmm r = _mm512_setzero_si512();
  const std::int32_t head = k % 16;
  std::int32_t i = 0;
  if (head != 0) {
    r = addBlock<P>(r, messageBlock<W>(message, 0, head, toProduct), rows);
    i = head;
  }
  for (; i < k; i += 16) r = addBlock<P>(r, messageBlock<W>(message, i, 16, toProduct), rows);
  Zmm gathered;
  if constexpr (W == 4)
    gathered = _mm512_castsi128_si512(_mm512_cvtepi32_epi8(r));
  else
    gathered = _mm512_castsi256_si512(_mm512_cvtepi16_epi8(r));
  const Zmm composite = affine(gathered, productToCompositeMatrix);
  _mm512_mask_storeu_epi8(parity, live, mapNibbles(composite, nibbleMapsOf(code.fromComposite)));
}

}  // namespace

VOKS_TARGET_AVX512 void avx512CompositeParity(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                                              const CompositeParityCode& code) {
  if (code.parity <= 16) return parityOfBlocks<16>(parity, message, k, code);
  parityOfBlocks<32>(parity, message, k, code);
}

}  // namespace voks
