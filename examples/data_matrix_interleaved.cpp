// Data Matrix ECC 200 symbols of 52x52 and 64x64 modules, whose codewords
// form two blocks each, and of 144x144, with ten blocks of which the last two
// hold one data codeword fewer: data codeword i belongs to block i mod B,
// and so does error-correction codeword i, after all the data. Each text is in
// ASCII encodation, and the expected error-correction codewords are those
// libdmtx computes for the same text and size.
#include <string_view>

#include "interleaved_stream.hpp"

namespace {

// Builds the data codewords of three texts from scratch, appends error-correction codewords
// recorded from a peer encoder, and has the library's interleaved coder reproduce the whole stream
// and repair it after damage. Each table entry pairs a text with its block layout and the peer's
// check values. main turns the layout into a coder, asks it for the total data length, and pads
// the encoded text to that length. The shared run function then does the comparing, damaging and
// decoding, and the exit status combines its results.
struct Symbol {
  const char* name;
  // Only views its characters, which is enough here because the table fills it from string
  // literals that live as long as the program.
  std::string_view text;
  // One {n, k} pair for each block, in interleaving order: codeword i goes to entry i mod B, so
  // the shorter blocks of the largest symbol have to come last.
  std::vector<voks::BlockLengths> blocks;
  // Just the part of the stream after the data, already interleaved. Its length must be the sum of
  // n - k over the blocks, 2 * 42 = 84 for the first symbol, or the stream comparison fails.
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
    // Pairs are taken greedily from the left, so "102" becomes 130 + 10 = 140 for "10" and then 50
    // + 1 = 51 for the lone "2". The length test comes first to keep text[i + 1] within the text.
    if (i + 1 < text.size() && digit(text[i]) && digit(text[i + 1])) {
      codewords.push_back(static_cast<std::uint8_t>(130 + 10 * (text[i] - '0') + (text[i + 1] - '0')));
      // Skips the second digit of the pair, on top of the loop's own step.
      ++i;
    } else {
      // Going through unsigned char keeps the value non-negative where char is signed. Texts must
      // stay below code 128: their codewords are then 1 to 128, apart from the pad 129 and the
      // digit pairs 130 to 229.
      codewords.push_back(static_cast<std::uint8_t>(static_cast<unsigned char>(text[i]) + 1));
    }
  }
  // The first pad is not scrambled, and there is none when the text fills the symbol exactly.
  if (codewords.size() < static_cast<std::size_t>(dataCodewords)) codewords.push_back(129);
  while (codewords.size() < static_cast<std::size_t>(dataCodewords)) {
    // The pad about to be appended has 1-based position size() + 1. At position 101, 149 * 101 mod
    // 253 is 122, giving 252. At position 103 the remainder is 167, giving 297, which wraps to 43.
    // Scrambled pads are thus 1 to 128 or 130 to 254, never 129 again.
    const int pad = 129 + (149 * static_cast<int>(codewords.size() + 1)) % 253 + 1;
    codewords.push_back(static_cast<std::uint8_t>(pad > 254 ? pad - 254 : pad));
  }
  return codewords;
}

}  // namespace

int main() {
  // The layouts add up to 204, 280 and 1558 data codewords, followed by 84, 112 and 620 for error
  // correction.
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
      {"Data Matrix 144x144",
       "Data Matrix 144x144: ten blocks, eight of 156 data codewords and two of 155, each with 62 error correction "
       "codewords. "
       "Data Matrix 144x144: ten blocks, eight of 156 data codewords and two of 155, each with 62 error correction "
       "codewords. "
       "Data Matrix 144x144: ten blocks, eight of 156 data codewords and two of 155, each with 62 error correction "
       "codewords. ",
       {{218, 156},
        {218, 156},
        {218, 156},
        {218, 156},
        {218, 156},
        {218, 156},
        {218, 156},
        {218, 156},
        {217, 155},
        {217, 155}},
       {65,  23,  199, 166, 155, 126, 31,  59,  83,  122, 5,   13,  59,  129, 30,  98,  214, 196, 31,  176, 183, 250,
        5,   109, 35,  145, 253, 201, 239, 218, 104, 245, 130, 203, 241, 136, 150, 75,  36,  200, 158, 0,   150, 183,
        151, 11,  46,  97,  4,   62,  45,  54,  141, 148, 74,  29,  10,  95,  239, 83,  3,   250, 164, 61,  244, 46,
        214, 211, 161, 221, 59,  104, 176, 65,  149, 76,  122, 139, 146, 241, 206, 177, 16,  1,   118, 23,  53,  47,
        33,  63,  205, 180, 70,  107, 23,  239, 37,  71,  221, 228, 213, 113, 102, 89,  123, 80,  146, 38,  92,  231,
        24,  2,   52,  88,  205, 225, 194, 189, 148, 44,  4,   222, 153, 24,  21,  204, 112, 162, 80,  125, 180, 7,
        135, 182, 49,  92,  70,  53,  9,   182, 83,  141, 86,  169, 187, 81,  244, 179, 198, 168, 117, 179, 235, 46,
        65,  123, 65,  0,   117, 255, 49,  52,  65,  134, 73,  123, 221, 156, 174, 76,  30,  128, 89,  138, 34,  7,
        209, 58,  212, 153, 53,  59,  175, 94,  93,  12,  226, 13,  240, 151, 92,  79,  10,  208, 40,  101, 146, 219,
        123, 36,  157, 196, 156, 38,  196, 189, 79,  195, 167, 17,  16,  3,   253, 218, 207, 60,  218, 194, 12,  242,
        251, 183, 219, 255, 199, 216, 67,  210, 227, 192, 149, 67,  35,  208, 50,  194, 117, 39,  151, 159, 149, 75,
        138, 33,  249, 29,  102, 1,   138, 225, 66,  59,  84,  108, 109, 240, 147, 244, 91,  13,  207, 113, 134, 4,
        158, 89,  233, 3,   108, 140, 115, 190, 210, 177, 22,  73,  38,  75,  200, 79,  135, 4,   254, 255, 9,   19,
        190, 251, 42,  183, 25,  165, 147, 84,  255, 112, 32,  126, 106, 115, 213, 129, 234, 16,  48,  25,  241, 121,
        48,  28,  254, 101, 201, 134, 211, 133, 35,  38,  220, 44,  20,  31,  55,  236, 87,  242, 179, 192, 54,  175,
        221, 220, 56,  72,  154, 56,  81,  239, 146, 13,  105, 10,  59,  62,  125, 194, 21,  87,  12,  3,   73,  19,
        6,   75,  106, 217, 236, 177, 118, 151, 200, 109, 67,  99,  30,  87,  215, 101, 162, 105, 128, 146, 94,  28,
        118, 239, 187, 85,  51,  32,  212, 227, 111, 102, 140, 129, 211, 82,  110, 168, 208, 161, 163, 74,  249, 113,
        243, 254, 3,   150, 220, 218, 175, 183, 199, 179, 187, 30,  52,  202, 248, 200, 75,  145, 99,  223, 104, 173,
        96,  132, 121, 176, 34,  252, 113, 130, 63,  200, 67,  192, 94,  50,  44,  93,  183, 187, 247, 246, 106, 74,
        3,   222, 168, 188, 113, 103, 213, 255, 203, 123, 153, 163, 183, 202, 23,  231, 138, 136, 26,  133, 138, 204,
        240, 6,   217, 255, 242, 98,  165, 244, 215, 140, 183, 46,  17,  130, 179, 92,  212, 228, 223, 174, 196, 28,
        190, 244, 206, 230, 88,  134, 239, 23,  105, 91,  29,  12,  119, 166, 145, 182, 74,  29,  12,  122, 244, 170,
        170, 121, 15,  86,  68,  19,  11,  149, 53,  186, 122, 37,  187, 28,  69,  118, 110, 85,  151, 158, 104, 92,
        84,  208, 18,  15,  248, 96,  17,  132, 110, 193, 160, 139, 5,   109, 106, 7,   75,  200, 219, 92,  156, 141,
        135, 0,   45,  182, 223, 59,  63,  52,  75,  168, 43,  145, 74,  155, 70,  145, 162, 133, 185, 83,  148, 48,
        115, 227, 3,   160, 87,  168, 197, 176, 201, 146, 100, 34,  229, 169, 105, 182, 64,  244, 46,  6,   99,  29,
        164, 134, 225, 9,   216, 200, 92,  225, 30,  222, 29,  99,  166, 5,   18,  7,   200, 32,  80,  94,  150, 200,
        216, 84,  22,  220}},
  };
  int failures = 0;
  for (const Symbol& symbol : symbols) {
    // Stream order means the message is handed over as it is sent, not block by block, so the
    // coder deals the codewords out to the blocks itself. That is why the data can serve unchanged
    // as the start of the expected stream below.
    voks::Interleaved interleaved({.fieldMask = 0x12D, .fcr = 1}, symbol.blocks, voks::MessageOrder::Stream);
    // Needs the coder first, since k() supplies the total data length over all blocks.
    const std::vector<std::uint8_t> data = asciiCodewords(symbol.text, interleaved.k());
    std::vector<std::uint8_t> peerStream = data;
    peerStream.insert(peerStream.end(), symbol.peerErrorCorrection.begin(), symbol.peerErrorCorrection.end());
    // Adds 0 or 1, so a failing symbol does not keep the later ones from running. For 144x144, run
    // damages the first 10 * 15 = 150 codewords and erases the last 10 * 32 = 320, which uses up
    // each block's parity: 2 * 15 + 32 = 62.
    failures += voks_examples::run(symbol.name, interleaved, data, peerStream);
  }
  return failures == 0 ? 0 : 1;
}
