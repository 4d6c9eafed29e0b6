// MaxiCode's primary message: 10 data codewords and 10 error-correction
// codewords of 6 bits over GF(64) from x^6 + x + 1 (0x43), roots alpha^1 ..
// alpha^10. Aztec symbols of one or two layers use the same field and roots,
// with their own n and k.
#include "standard_code.hpp"

int main() {
  const std::uint8_t data[] = {2, 33, 20, 5, 63, 0, 41, 17, 9, 58};
  return voks_examples::run({"MaxiCode primary message", {.fieldMask = 0x43, .n = 20, .k = 10, .fcr = 1}}, data);
}
