// What each example of a standard's code does, with the C++ layer: set the
// code up from the standard's field, first consecutive root and lengths,
// encode a message, compare the parity with the standard's published example
// when it has one, then damage the codeword as far as the code can repair
// and restore it with both decoders.
//
// Output, for people and for the test suite: "message:" and "parity:" lines
// of decimal bytes, then one line per decoder. The exit status is 0 when the
// parity matches and both decoders restore the codeword, changing exactly
// the damaged bytes.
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
  std::uint32_t fieldMask;  // generator polynomial, bit i the coefficient of x^i
  int n, k;
  std::uint8_t fcr;  // first consecutive root: the roots are alpha^(fcr + i)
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
                        std::ranges::equal(result.changed, damaged.all);
  std::printf("%-17s %s,", name, result.status.text());
  printIndices("changed bytes", result.changed);
  std::printf(restored ? " (restored)\n" : " (NOT restored)\n");
  return restored;
}

inline int run(const StandardCode& code, std::span<const std::uint8_t> message,
               std::span<const std::uint8_t> publishedParity = {}) {
  const voks::Field field(code.fieldMask);
  const std::uint8_t firstRoot = field.alphaPower(code.fcr);  // r = alpha^fcr
  std::printf("%s: RS(%d, %d) over GF(%d) from 0x%X, fcr %u, first root r = %u\n", code.name, code.n, code.k,
              field.q(), static_cast<unsigned>(code.fieldMask), code.fcr, firstRoot);

  voks::Encoder encoder(field, code.n, code.k, firstRoot);
  std::vector<std::uint8_t> codeword(static_cast<std::size_t>(code.n));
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

  const Damage damaged = damage(codeword, field.q(), code.n - code.k);
  std::printf("damaged:");
  printIndices("errors at", damaged.errors);
  printIndices("erasures at", damaged.erasures);
  std::printf("\n");
  voks::Decoder bm(field, code.n, code.k, firstRoot, voks::Algorithm::BerlekampMassey);
  voks::Decoder euclid(field, code.n, code.k, firstRoot, voks::Algorithm::Euclid);
  const bool bmRestores = restores(bm, "Berlekamp-Massey:", damaged, codeword);
  const bool euclidRestores = restores(euclid, "Euclidean:", damaged, codeword);
  return published && bmRestores && euclidRestores ? 0 : 1;
}

}  // namespace voks_examples
