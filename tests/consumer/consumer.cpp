// Encodes the Data Matrix 10x10 example, damages it and corrects it; exits
// with 0 when the parity is the published one and the correction reports the
// error and the erasure.
#include <array>
#include <cstdint>
#include <cstdio>

#include "voks.hpp"

int main() {
  const voks::Code dataMatrix{.fieldMask = 0x12D, .n = 8, .k = 3, .fcr = 1};
  const voks::Encoder encoder(dataMatrix);
  voks::Decoder decoder(dataMatrix);
  const std::array<std::uint8_t, 3> message{142, 164, 186};
  std::array<std::uint8_t, 8> codeword{};
  if (const voks::Status status = encoder.encode(message, codeword); !status) {
    std::printf("%s\n", status.text());
    return 1;
  }
  const bool parity = codeword[3] == 114 && codeword[4] == 25 && codeword[5] == 5 && codeword[6] == 88 &&
                      codeword[7] == 102;
  std::array<std::uint8_t, 8> word = codeword;
  word[1] ^= 0x21;
  word[6] = 0;
  const std::array<std::int32_t, 1> erasures{6};
  const voks::Correction result = decoder.correct(word, erasures);
  const bool corrected = result.status.ok() && word == codeword && result.errorCount() == 1 &&
                         result.erasures.size() == 1 && result.erasures[0] == 6;
  std::printf("parity %s, %s, %zu error(s) and %zu erasure(s) repaired\n", parity ? "as published" : "WRONG",
              result.status.text(), result.errorCount(), result.erasures.size());
  return parity && corrected ? 0 : 1;
}
