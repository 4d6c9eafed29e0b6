// QR code symbols of several versions and levels, whose data codewords are
// split into blocks (some one codeword shorter than the others) and sent
// interleaved: the data codewords column by column, the shorter blocks
// dropping out of the last column, then the error-correction codewords the
// same way. Each text is in byte mode, and the expected streams are the
// codewords that libqrencode places in its symbol for the same text, version
// and level.
#include <string_view>

#include "interleaved_stream.hpp"

namespace {

struct Symbol {
  const char* name;
  int version;
  std::string_view text;
  std::vector<voks::BlockLengths> blocks;
  std::vector<std::uint8_t> peerStream;
};

// The data codewords of a text in byte mode: mode 0100, the length (8 bits
// below version 10, 16 from it), the bytes, up to four 0 bits of terminator,
// 0 bits to a whole codeword, then the pad codewords 236 and 17 in turn.
std::vector<std::uint8_t> byteModeCodewords(std::string_view text, int version, int dataCodewords) {
  std::vector<bool> bits;
  const auto append = [&bits](unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) bits.push_back(((value >> i) & 1u) != 0);
  };
  append(0b0100, 4);
  append(static_cast<unsigned>(text.size()), version < 10 ? 8 : 16);
  for (const char c : text) append(static_cast<unsigned char>(c), 8);
  const auto capacity = static_cast<std::size_t>(8 * dataCodewords);
  append(0, static_cast<int>(std::min<std::size_t>(4, capacity - bits.size())));
  while (bits.size() % 8 != 0) bits.push_back(false);
  std::vector<std::uint8_t> codewords;
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    unsigned byte = 0;
    for (std::size_t j = 0; j < 8; ++j) byte = byte << 1 | (bits[i + j] ? 1u : 0u);
    codewords.push_back(static_cast<std::uint8_t>(byte));
  }
  for (bool first = true; codewords.size() < static_cast<std::size_t>(dataCodewords); first = !first)
    codewords.push_back(first ? 236 : 17);
  return codewords;
}

}  // namespace

int main() {
  const Symbol symbols[] = {
      {"QR code 4-H",
       4,
       "HELLO, INTERLEAVED",
       {{25, 9}, {25, 9}, {25, 9}, {25, 9}},
       {65,  148, 84,  17,  36,  229, 64,  236, 132, 68,  236, 17,  84,  85,  17,  236, 196, 36,  236, 17,
        196, 196, 17,  236, 242, 84,  236, 17,  194, 21,  17,  236, 4,   100, 236, 17,  97,  11,  248, 198,
        114, 9,   112, 20,  88,  243, 48,  210, 36,  36,  108, 185, 60,  120, 165, 154, 170, 86,  98,  34,
        185, 12,  173, 148, 152, 154, 55,  135, 135, 112, 37,  218, 105, 159, 185, 181, 220, 157, 253, 170,
        158, 35,  118, 82,  107, 81,  182, 14,  174, 48,  75,  174, 9,   201, 33,  209, 57,  49,  71,  229}},
      {"QR code 5-Q",
       5,
       "Unequal blocks: two of 15 data codewords, two of 16.",
       {{33, 15}, {33, 15}, {34, 16}, {34, 16}},
       {67,  51,  70,  242, 69,  162, 18,  6,   86,  7,   6,   246, 230, 71,  54,  98,  87,  118, 246, 3,
        23,  242, 70,  19,  86,  6,   87,  98,  22,  246, 118, 224, 194, 98,  247, 236, 6,   3,   38,  17,
        38,  19,  71,  236, 198, 82,  50,  17,  246, 6,   194, 236, 54,  70,  7,   17,  183, 23,  71,  236,
        118, 17,  54,  13,  102, 97,  191, 193, 95,  154, 223, 31,  15,  168, 214, 64,  186, 46,  201, 56,
        129, 33,  240, 42,  167, 32,  211, 28,  198, 187, 99,  117, 250, 63,  81,  63,  189, 33,  78,  208,
        246, 5,   35,  58,  105, 175, 183, 129, 252, 178, 64,  120, 111, 208, 168, 205, 191, 78,  140, 249,
        170, 57,  156, 86,  204, 225, 105, 156, 192, 159, 246, 232, 155, 234}},
      {"QR code 10-M",
       10,
       "Version 10-M: four blocks of 43 data codewords and one of 44, each with 26 error correction codewords; bytes.",
       {{69, 43}, {69, 43}, {69, 43}, {69, 43}, {70, 44}},
       {64,  87,  39,  17,  236, 6,   118, 38,  236, 17,  213, 247, 86,  17,  236, 102, 38,  55,  236, 17,  87,  71,
        70,  17,  236, 39,  50,  150, 236, 17,  54,  6,   246, 17,  236, 150, 22,  226, 236, 17,  246, 230, 6,   17,
        236, 226, 66,  54,  236, 17,  3,   6,   246, 17,  236, 19,  246, 70,  236, 17,  2,   230, 87,  17,  236, 212,
        82,  118, 236, 17,  211, 6,   247, 17,  236, 162, 246, 38,  236, 17,  6,   98,  71,  17,  236, 102, 3,   51,
        236, 17,  247, 67,  178, 17,  236, 87,  66,  6,   236, 17,  34,  194, 39,  17,  236, 6,   6,   151, 236, 17,
        38,  86,  70,  17,  236, 198, 22,  87,  236, 17,  246, 54,  50,  17,  236, 54,  130, 224, 236, 17,  183, 7,
        236, 17,  236, 50,  118, 17,  236, 17,  6,   151, 236, 17,  236, 246, 70,  17,  236, 17,  98,  130, 236, 17,
        236, 3,   3,   17,  236, 17,  67,  35,  236, 17,  236, 50,  98,  17,  236, 17,  6,   6,   236, 17,  236, 70,
        87,  17,  236, 17,  23,  39,  236, 17,  236, 70,  38,  17,  236, 17,  18,  247, 236, 17,  236, 6,   34,  17,
        236, 17,  54,  6,   236, 17,  236, 246, 54,  17,  236, 17,  70,  247, 236, 17,  236, 17,  178, 55,  180, 98,
        6,   125, 235, 54,  126, 92,  158, 222, 21,  230, 222, 28,  47,  101, 110, 156, 0,   40,  227, 218, 198, 51,
        204, 102, 220, 177, 34,  83,  166, 62,  9,   177, 64,  131, 213, 148, 168, 88,  183, 82,  181, 149, 218, 129,
        111, 242, 70,  147, 112, 241, 235, 44,  15,  221, 250, 118, 49,  64,  193, 184, 103, 168, 140, 168, 236, 70,
        39,  74,  89,  68,  170, 41,  216, 77,  24,  204, 136, 90,  146, 70,  103, 9,   170, 51,  54,  164, 3,   235,
        41,  248, 104, 213, 243, 72,  69,  218, 120, 238, 145, 21,  9,   200, 253, 66,  223, 219, 89,  183, 211, 254,
        139, 210, 101, 197, 222, 90,  1,   249, 172, 255, 140, 228, 189, 150, 115, 145}},
  };
  int failures = 0;
  for (const Symbol& symbol : symbols) {
    voks::Interleaved interleaved({.fieldMask = 0x11D, .fcr = 0}, symbol.blocks, voks::MessageOrder::Blocks);
    const std::vector<std::uint8_t> data = byteModeCodewords(symbol.text, symbol.version, interleaved.k());
    failures += voks_examples::run(symbol.name, interleaved, data, symbol.peerStream);
  }
  return failures == 0 ? 0 : 1;
}
