// The erasure list of a decoding call: codeword byte indices, read in list
// order. Byte j is the coefficient of x^(n-1-j), so its locator is
// alpha^(n-1-j).
#pragma once

#include <cstdint>

namespace voks {

struct ErasureList {
  const std::int32_t* entries;  // null when there are no erasures
  std::int32_t count;
};

// Applies the caller's rule: a null list or a zero count means no erasures
// (the count is then not looked at further); otherwise the count must be
// 1..parity and every entry 0..n-1. Returns false for an invalid list.
bool rsReadErasureList(const std::int32_t* list, std::int32_t count, std::int32_t n, std::int32_t parity,
                       ErasureList& erasures);

// The locator exponent of an erased byte index.
inline std::int32_t rsErasureExponent(std::int32_t entry, std::int32_t n) { return n - 1 - entry; }

}  // namespace voks
