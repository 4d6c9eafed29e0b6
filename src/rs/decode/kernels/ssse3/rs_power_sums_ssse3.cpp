// Each term holds its next 16 powers c X^i .. c X^(i+15) in a vector; a
// block of 16 values adds every term's vector, and each vector then moves on
// 16 powers at once, a multiplication by the lane-uniform constant X^16.
#include "rs/decode/kernels/ssse3/rs_vector_kernels.hpp"

#include <cstring>

#include "rs/decode/kernels/ssse3/rs_nibble_multiply_ssse3.hpp"

namespace voks {
namespace {

using ssse3::BitLogs;
using ssse3::NibbleTables;

// c X^i .. c X^(i+15) from the term's logarithm and step.
VOKS_SSSE3 __m128i firstPowers(std::uint32_t log, std::uint32_t step, const GFContext_8u& gf) {
  const std::uint8_t* exp = gf.expTable;
  const std::uint32_t q = gf.q;
  alignas(16) std::uint8_t lanes[16];
  for (int l = 0; l < 16; ++l) {
    lanes[l] = exp[log];
    log = gfReduce(log + step, q);
  }
  return _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
}

}  // namespace

VOKS_SSSE3 void rsAccumulatePowerSumsSsse3(std::uint8_t* values, std::int32_t count, PowerSumTerms& terms,
                                           const GFContext_8u& gf) {
  const LogTables tables(gf);
  const LogDomain& logs = tables.domain();
  const BitLogs bits(gf, logs);
  const std::size_t termCount = terms.count;
  __m128i powers[256];
  NibbleTables advance[256];
  for (std::size_t t = 0; t < termCount; ++t) {
    const std::uint32_t step = terms.steps[t];
    powers[t] = firstPowers(terms.logs[t], step, gf);
    advance[t] = ssse3::nibbleTables(logs, bits, gfFoldExponent(std::uint64_t{step} * 16, gf.m));
  }
  for (std::int32_t at = 0; at < count; at += 16) {
    const auto width = static_cast<std::size_t>(count - at < 16 ? count - at : 16);
    alignas(16) std::uint8_t block[16] = {};
    std::memcpy(block, values + at, width);
    __m128i sum = _mm_load_si128(reinterpret_cast<const __m128i*>(block));
    for (std::size_t t = 0; t < termCount; ++t) {
      sum = _mm_xor_si128(sum, powers[t]);
      powers[t] = ssse3::multiply(powers[t], advance[t]);
    }
    _mm_store_si128(reinterpret_cast<__m128i*>(block), sum);
    std::memcpy(values + at, block, width);
  }
}

}  // namespace voks
