// QR code, version 1-M: 16 data codewords and 10 error-correction codewords
// over GF(256) from x^8 + x^4 + x^3 + x^2 + 1 (0x11D), roots alpha^0 ..
// alpha^9. The data are "HELLO WORLD" in alphanumeric mode, the standard's
// worked example.
#include "standard_code.hpp"

int main() {
  const std::uint8_t data[] = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
  const std::uint8_t publishedParity[] = {196, 35, 39, 119, 235, 215, 231, 226, 93, 23};
  return voks_examples::run({"QR code 1-M", {.fieldMask = 0x11D, .n = 26, .k = 16, .fcr = 0}}, data, publishedParity);
}
