// The mode message of a full-range Aztec symbol: 4 data words and 6 check
// words of 4 bits over GF(16) from x^4 + x + 1 (0x13), roots alpha^1 ..
// alpha^6. The data give the layer count and the data codeword count of the
// symbol (here 3 layers, 27 data codewords: 2 and 26 in 5 + 11 bits).
#include "standard_code.hpp"

int main() {
  // 00010 | 00000011010: the 16 bits split into four 4-bit words.
  const std::uint8_t data[] = {0x1, 0x0, 0x1, 0xA};
  return voks_examples::run({"Aztec mode message (full)", {.fieldMask = 0x13, .n = 10, .k = 4, .fcr = 1}}, data);
}
