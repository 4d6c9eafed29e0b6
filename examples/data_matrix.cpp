// Data Matrix ECC 200, the 10x10 symbol: 3 data codewords and 5 error-
// correction codewords over GF(256) from x^8 + x^5 + x^3 + x^2 + 1 (0x12D),
// roots alpha^1 .. alpha^5, with the data of the standard's worked example.
#include "standard_code.hpp"

int main() {
  const std::uint8_t data[] = {142, 164, 186};
  const std::uint8_t publishedParity[] = {114, 25, 5, 88, 102};
  return voks_examples::run({"Data Matrix 10x10", {.fieldMask = 0x12D, .n = 8, .k = 3, .fcr = 1}}, data,
                            publishedParity);
}
