// Data Matrix ECC 200 symbols of 52x52 and 64x64 modules, whose codewords
// form two blocks each: data codeword i belongs to block i mod B, and so
// does error-correction codeword i, after all the data. Each text is in
// ASCII encodation, and the expected error-correction codewords are those
// libdmtx computes for the same text and size.
#include <string_view>

#include "interleaved_stream.hpp"

namespace {

struct Symbol {
  const char* name;
  std::string_view text;
  std::vector<voks::BlockLengths> blocks;
  std::vector<std::uint8_t> peerErrorCorrection;
};

// The data codewords of a text in ASCII encodation: a pair of digits is 130
// plus its value, any other character its code plus 1; then the pad 129 and
// pads scrambled by their position p (1-based): 129 + (149 p mod 253) + 1,
// less 254 above 254.
std::vector<std::uint8_t> asciiCodewords(std::string_view text, int dataCodewords) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<std::uint8_t> codewords;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && digit(text[i]) && digit(text[i + 1])) {
      codewords.push_back(static_cast<std::uint8_t>(130 + 10 * (text[i] - '0') + (text[i + 1] - '0')));
      ++i;
    } else {
      codewords.push_back(static_cast<std::uint8_t>(static_cast<unsigned char>(text[i]) + 1));
    }
  }
  if (codewords.size() < static_cast<std::size_t>(dataCodewords)) codewords.push_back(129);
  while (codewords.size() < static_cast<std::size_t>(dataCodewords)) {
    const int pad = 129 + (149 * static_cast<int>(codewords.size() + 1)) % 253 + 1;
    codewords.push_back(static_cast<std::uint8_t>(pad > 254 ? pad - 254 : pad));
  }
  return codewords;
}

}  // namespace

int main() {
  const Symbol symbols[] = {
      {"Data Matrix 52x52",
       "Data Matrix 52x52: two blocks of 102 data and 42 error correction codewords, interleaved i mod B.",
       {{144, 102}, {144, 102}},
       {13,  108, 122, 82,  71, 228, 62,  26,  52,  136, 76,  7,   208, 252, 58,  127, 15,  171, 143, 101, 12,
        247, 222, 53,  237, 60, 235, 31,  254, 81,  78,  37,  243, 211, 63,  225, 173, 149, 216, 223, 170, 188,
        69,  168, 184, 52,  61, 59,  179, 223, 112, 180, 240, 181, 100, 30,  189, 49,  200, 155, 115, 135, 202,
        0,   250, 219, 246, 73, 122, 107, 17,  106, 68,  250, 255, 225, 241, 200, 165, 82,  135, 97,  203, 27}},
      {"Data Matrix 64x64",
       "Data Matrix 64x64: two blocks of 140 data and 56 error correction codewords each, interleaved i mod B.",
       {{196, 140}, {196, 140}},
       {81,  71,  209, 43,  230, 30,  149, 95,  0,   53,  56,  235, 162, 54,  30,  148, 43,  135, 193,
        167, 130, 90,  48,  214, 173, 78,  154, 186, 104, 16,  24,  210, 76,  185, 122, 27,  222, 98,
        129, 87,  47,  210, 139, 104, 32,  27,  7,   206, 149, 11,  189, 207, 202, 53,  69,  91,  141,
        109, 122, 134, 116, 113, 42,  237, 193, 2,   140, 232, 123, 81,  43,  36,  139, 227, 104, 26,
        221, 150, 131, 201, 92,  44,  8,   199, 193, 5,   77,  138, 28,  182, 60,  249, 6,   121, 121,
        245, 200, 214, 86,  169, 125, 87,  115, 27,  168, 162, 205, 96,  144, 53,  45,  156}},
  };
  int failures = 0;
  for (const Symbol& symbol : symbols) {
    voks::Interleaved interleaved({.fieldMask = 0x12D, .fcr = 1}, symbol.blocks, voks::MessageOrder::Stream);
    const std::vector<std::uint8_t> data = asciiCodewords(symbol.text, interleaved.k());
    std::vector<std::uint8_t> peerStream = data;
    peerStream.insert(peerStream.end(), symbol.peerErrorCorrection.begin(), symbol.peerErrorCorrection.end());
    failures += voks_examples::run(symbol.name, interleaved, data, peerStream);
  }
  return failures == 0 ? 0 : 1;
}
