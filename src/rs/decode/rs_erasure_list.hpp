// The erasure list of a decoding call: codeword byte indices, read in list
// order. Byte j is the coefficient of x^(n-1-j), so its locator is
// alpha^(n-1-j).
#pragma once

#include <array>
#include <cstdint>

namespace voks {

// The locator exponents of the erased bytes, copied out of the caller's list
// when it is checked, so that nothing later depends on the caller's array;
// beside them, the set of listed exponents and whether some byte is listed
// more than once.
struct ErasureList {
  std::array<std::uint8_t, 255> exponents;
  std::int32_t count;
  std::array<std::uint64_t, 4> listed;
  bool repeated;

  bool lists(std::uint8_t exponent) const { return (listed[exponent >> 6] >> (exponent & 63)) & 1; }
};

// Applies the caller's rule: a null list or a zero count means no erasures
// (the count is then not looked at further); otherwise the count must be
// 1..parity and every entry 0..n-1. Returns false for an invalid list.
// Byte index j becomes the exponent n - 1 - j.
bool rsReadErasureList(const std::int32_t* list, std::int32_t count, std::int32_t n, std::int32_t parity,
                       ErasureList& erasures);

}  // namespace voks
