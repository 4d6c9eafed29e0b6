// What each example of a standard's code does, with the C++ layer: set the
// code up from the standard's field, first consecutive root and lengths,
// encode a message, compare the parity with the standard's published example
// when it has one, then damage the codeword as far as the code can repair
// and restore it with both decoders.
//
// Output, for people and for the test suite: "message:" and "parity:" lines
// of decimal bytes, then one line per decoder. The exit status is 0 when the
// parity matches and both decoders restore the codeword, reporting exactly
// the damaged bytes and, among them, the erasures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "voks.hpp"

namespace voks_examples {

struct StandardCode {
  const char* name;
  voks::Code code;  // field mask, n, k and first consecutive root, as the standard gives them
};

inline void printBytes(const char* label, std::span<const std::uint8_t> bytes) {
  std::printf("%s:", label);
  for (std::uint8_t b : bytes) std::printf(" %u", b);
  std::printf("\n");
}

inline void printIndices(const char* label, std::span<const std::int32_t> indices) {
  std::printf(" %s", label);
  for (std::int32_t i : indices) std::printf(" %d", i);
}

// The received word: e = (n - k) / 3 errors and n - k - 2e erasures, spread
// over the codeword, 2e + erasures = n - k, as many as the code corrects.
struct Damage {
  std::vector<std::uint8_t> word;
  std::vector<std::int32_t> errors, erasures, all;
};

inline Damage damage(std::span<const std::uint8_t> codeword, int q, int parity) {
  Damage d{{codeword.begin(), codeword.end()}, {}, {}, {}};
  const int errorCount = parity / 3;
  const int count = parity - errorCount;
  const int n = static_cast<int>(codeword.size());
  for (int j = 0; j < count; ++j) {
    const std::int32_t at = j * n / count;
    d.word[static_cast<std::size_t>(at)] ^= static_cast<std::uint8_t>(1 + j % (q - 1));
    (j < errorCount ? d.errors : d.erasures).push_back(at);
    d.all.push_back(at);
  }
  return d;
}

inline bool restores(voks::Decoder& decoder, const char* name, const Damage& damaged,
                     std::span<const std::uint8_t> codeword) {
  std::vector<std::uint8_t> word = damaged.word;
  const voks::Correction result = decoder.correct(word, damaged.erasures);
  const bool restored = result.status.ok() && std::ranges::equal(word, codeword) &&
                        std::ranges::equal(result.positions, damaged.all) &&
                        std::ranges::equal(result.erasures, damaged.erasures);
  std::printf("%-17s %s, %zu errors,", name, result.status.text(), result.errorCount());
  printIndices("repaired bytes", result.positions);
  std::printf(restored ? " (restored)\n" : " (NOT restored)\n");
  return restored;
}

inline int run(const StandardCode& code, std::span<const std::uint8_t> message,
               std::span<const std::uint8_t> publishedParity = {}) {
  const voks::Code& c = code.code;
  const voks::Field field(c.fieldMask);
  std::printf("%s: RS(%d, %d) over GF(%d) from 0x%X, fcr %d\n", code.name, c.n, c.k, field.q(),
              static_cast<unsigned>(c.fieldMask), c.fcr);

  const voks::Encoder encoder(c);
  std::vector<std::uint8_t> codeword(static_cast<std::size_t>(c.n));
  if (const voks::Status status = encoder.encode(message, codeword); !status) {
    std::printf("encoding failed: %s\n", status.text());
    return 1;
  }
  const std::span<const std::uint8_t> parity = std::span<const std::uint8_t>(codeword).subspan(message.size());
  printBytes("message", message);
  printBytes("parity", parity);
  const bool published = publishedParity.empty() || std::ranges::equal(parity, publishedParity);
  if (!publishedParity.empty())
    std::printf("parity %s the standard's published example\n", published ? "matches" : "DIFFERS FROM");

  const Damage damaged = damage(codeword, field.q(), c.n - c.k);
  std::printf("damaged:");
  printIndices("errors at", damaged.errors);
  printIndices("erasures at", damaged.erasures);
  std::printf("\n");
  voks::Decoder bm(c, voks::Algorithm::BerlekampMassey);
  voks::Decoder euclid(c, voks::Algorithm::Euclid);
  const bool bmRestores = restores(bm, "Berlekamp-Massey:", damaged, codeword);
  const bool euclidRestores = restores(euclid, "Euclidean:", damaged, codeword);
  return published && bmRestores && euclidRestores ? 0 : 1;
}

}  // namespace voks_examples
