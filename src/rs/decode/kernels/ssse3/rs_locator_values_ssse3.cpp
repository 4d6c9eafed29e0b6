// The Chien search's points, 16 consecutive ones in the lanes of a vector:
// Horner's rule v := v Y + c over the locator's coefficients, where lane l
// multiplies by its own point Y_l (see rs_lane_multiply_ssse3.hpp). The
// next block's points are this block's times alpha^16, one lane-uniform
// product.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"

#include <cstring>

#include "rs/decode/kernels/ssse3/rs_lane_multiply_ssse3.hpp"

namespace voks {
namespace {

using ssse3::NibbleTables;

// Fills values[0..count-1] with the polynomial's values at count consecutive points, the first 16
// of them given in points. coeffs is read from index degree down to 0; at degree 0 the inner loop
// is skipped and each value is coeffs[0].
template <std::int32_t M>
VOKS_SSSE3 void valuesAtBlocks(std::uint8_t* values, const std::uint8_t* coeffs, std::int32_t degree,
                               std::int32_t count, __m128i points, const NibbleTables& nextBlock,
                               const NibbleTables* stepTables) {
  for (std::int32_t at = 0; at < count; at += 16) {
    __m128i multiples[M];
    // Built from the points, not from v, so one set serves all the degree steps of a block; it
    // must be rebuilt once the points move on.
    ssse3::bitMultiples<M>(multiples, points, stepTables);
    __m128i v = ssse3::broadcast(coeffs[degree]);
    for (std::int32_t i = degree - 1; i >= 0; --i)
      v = _mm_xor_si128(ssse3::multiplyByLanes<M>(v, multiples), ssse3::broadcast(coeffs[i]));
    if (count - at >= 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(values + at), v);
    } else {
      // A short last block goes through a buffer so that nothing past values + count is written:
      // with count 20, the second block copies only 4 bytes.
      alignas(16) std::uint8_t lanes[16];
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
      std::memcpy(values + at, lanes, static_cast<std::size_t>(count - at));
    }
    points = ssse3::multiply(points, nextBlock);
  }
}

using ValuesAtBlocks = void (*)(std::uint8_t*, const std::uint8_t*, std::int32_t, std::int32_t, __m128i,
                                const NibbleTables&, const NibbleTables*);
// Indexed by m - 1; M has to equal the field's m, since multiplyByLanes ignores the bits of v from
// M up.
constexpr ValuesAtBlocks kValuesAtBlocks[8] = {valuesAtBlocks<1>, valuesAtBlocks<2>, valuesAtBlocks<3>,
                                               valuesAtBlocks<4>, valuesAtBlocks<5>, valuesAtBlocks<6>,
                                               valuesAtBlocks<7>, valuesAtBlocks<8>};

}  // namespace

VOKS_SSSE3 void rsLocatorValuesSsse3(std::uint8_t* values, const std::uint8_t* coeffs, std::int32_t degree,
                                     std::int32_t count, std::uint32_t firstLog, const GFContext_8u& gf,
                                     const LogDomain& logs) {
  const std::uint32_t order = gf.q - 1;
  alignas(16) std::uint8_t lanes[16];
  // Reduced first, because the wrap below only tests for equality with order.
  std::uint32_t log = firstLog % order;
  for (int l = 0; l < 16; ++l) {
    lanes[l] = logs.exp(log);
    // With q = 16, logarithm 14 is followed by 0, so lane 15 repeats lane 0's point.
    log = log + 1 == order ? 0 : log + 1;
  }
  const ssse3::BitLogs bits(gf, logs);
  // The remainder keeps the logarithm below q, as nibbleTables requires: 16 for q = 256, but 1 for
  // q = 16.
  const NibbleTables nextBlock = ssse3::nibbleTables(logs, bits, 16 % order);
  // Entry 0 stays unset; bitMultiples reads from entry 1 on.
  NibbleTables stepTables[8];
  ssse3::bitStepTables(stepTables, gf, logs);
  kValuesAtBlocks[gf.m - 1](values, coeffs, degree, count, _mm_load_si128(reinterpret_cast<const __m128i*>(lanes)),
                            nextBlock, stepTables);
}

}  // namespace voks
