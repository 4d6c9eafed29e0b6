// Damaged words for the differential tests of the C++ layer's codes: a sent
// codeword with errors at some places and erasures listed at others, within
// the correction radius (2 errors + erasures <= n - k) or beyond it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace voks_test {

using Bytes = std::vector<std::uint8_t>;
using Erasures = std::vector<std::int32_t>;

struct Received {
  Bytes word;
  Erasures erasures;
};

inline int below(int bound, std::mt19937& rng) { return static_cast<int>(rng() % static_cast<unsigned>(bound)); }

inline Bytes randomBytes(std::size_t count, int q, std::mt19937& rng) {
  Bytes bytes(count);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(below(q, rng));
  return bytes;
}

// Errors change their bytes; erased bytes get any value, their own included.
// withinRadius picks 2 errors + erasures <= parity, otherwise above it (at
// most parity erasures, which is all a decoder accepts; k >= 1 leaves room
// for the errors that take it past the radius).
inline Received damage(std::span<const std::uint8_t> sent, int parity, bool withinRadius, int q, std::mt19937& rng) {
  const int n = static_cast<int>(sent.size());
  const int erasures = below(parity + 1, rng);
  const int room = (parity - erasures) / 2;
  const int errors = withinRadius ? below(room + 1, rng) : std::min(n - erasures, room + 1 + below(3, rng));
  std::vector<std::int32_t> places(static_cast<std::size_t>(n));
  std::iota(places.begin(), places.end(), 0);
  std::shuffle(places.begin(), places.end(), rng);
  Received received{{sent.begin(), sent.end()}, {places.begin() + errors, places.begin() + errors + erasures}};
  for (int i = 0; i < errors + erasures; ++i) {
    std::uint8_t& b = received.word[static_cast<std::size_t>(places[static_cast<std::size_t>(i)])];
    b = static_cast<std::uint8_t>(i < errors ? b ^ (1 + below(q - 1, rng)) : below(q, rng));
  }
  return received;
}

// True when decoded lies within the radius of received: 2 nu + erasures <=
// parity, nu the bytes outside the erasure list that differ.
inline bool withinRadius(std::span<const std::uint8_t> received, std::span<const std::uint8_t> decoded,
                         std::span<const std::int32_t> erasures, int parity) {
  int changed = 0;
  for (std::size_t i = 0; i < received.size(); ++i)
    if (received[i] != decoded[i] && std::ranges::find(erasures, static_cast<std::int32_t>(i)) == erasures.end())
      ++changed;
  return 2 * changed + static_cast<int>(erasures.size()) <= parity;
}

}  // namespace voks_test
