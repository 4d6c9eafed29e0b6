// What each example of an interleaved standard does, with the C++ layer:
// encode a message into the stream of several interleaved blocks, compare it
// with the stream a peer encoder produced, damage it with two bursts that no
// single block could survive (the interleaving spreads them over the blocks
// up to each one's radius), restore it, and show that one more error is
// detected and leaves the stream as received.
//
// Output: a line per check. The exit status is 0 when every check holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "voks.hpp"

namespace voks_examples {

// A burst of errors over the stream's first bytes and a burst of erasures
// over its last: each block gets e errors and p - 2e erasures, p its parity.
struct Bursts {
  std::vector<std::uint8_t> word;
  std::vector<std::int32_t> erasures;
  int errors = 0;
};

inline Bursts bursts(std::span<const std::uint8_t> stream, const voks::Interleaved& interleaved) {
  int parity = 255;
  for (const voks::BlockLengths& block : interleaved.blocks()) parity = std::min(parity, block.n - block.k);
  const int blocks = static_cast<int>(interleaved.blocks().size());
  Bursts b{{stream.begin(), stream.end()}, {}, blocks * (parity / 4)};
  for (int i = 0; i < b.errors; ++i) b.word[static_cast<std::size_t>(i)] ^= 0x5A;
  const int erased = blocks * (parity - 2 * (parity / 4));
  for (int i = interleaved.n() - erased; i < interleaved.n(); ++i) {
    b.word[static_cast<std::size_t>(i)] = 0;
    b.erasures.push_back(i);
  }
  return b;
}

inline int run(const char* name, voks::Interleaved& interleaved, std::span<const std::uint8_t> message,
               std::span<const std::uint8_t> peerStream) {
  std::printf("%s: %zu blocks, %d bytes, %d of them data\n", name, interleaved.blocks().size(), interleaved.n(),
              interleaved.k());
  std::vector<std::uint8_t> stream(static_cast<std::size_t>(interleaved.n()));
  const voks::Status encoded = interleaved.encode(message, stream);
  const bool same = encoded.ok() && std::ranges::equal(stream, peerStream);
  std::printf("  stream %s the peer encoder's\n", same ? "matches" : "DIFFERS FROM");

  Bursts damaged = bursts(stream, interleaved);
  std::vector<std::uint8_t> word = damaged.word;
  const voks::Status status = interleaved.decode(word, damaged.erasures);
  std::vector<std::uint8_t> decodedMessage(message.size());
  const bool restored = status.ok() && std::ranges::equal(word, stream) &&
                        interleaved.message(word, decodedMessage).ok() && std::ranges::equal(decodedMessage, message);
  std::printf("  burst of %d errors and burst of %zu erasures: %s, %s\n", damaged.errors, damaged.erasures.size(),
              status.text(), restored ? "restored" : "NOT restored");

  damaged.word[static_cast<std::size_t>(damaged.errors)] ^= 0x33;  // the first block's next byte
  word = damaged.word;
  const voks::Status beyond = interleaved.decode(word, damaged.erasures);
  const bool detected = beyond.code() == vokErrDecodeFail && word == damaged.word;
  std::printf("  one more error: %s%s\n", beyond.text(), detected ? "" : " (NOT detected)");
  return same && restored && detected ? 0 : 1;
}

}  // namespace voks_examples
