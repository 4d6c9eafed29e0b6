// A CCSDS frame of interleaving depth 5: five (255, 223) codewords with
// symbols in the dual basis, symbol j of codeword b sent at j * 5 + b. The
// frame's 1115 information bytes are i * 31 + 7 (mod 256); the expected
// parity is libfec's, from its CCSDS encoder run on each codeword's bytes.
#include "interleaved_stream.hpp"

int main() {
  constexpr int kDepth = 5;
  const std::uint8_t peerParity[] = {
      248, 4,   140, 182, 255, 23,  51,  195, 172, 144, 49,  109, 245, 157, 153, 27,  175, 110, 205, 211, 94,  164, 178,
      253, 116, 229, 164, 170, 214, 142, 147, 180, 78,  255, 247, 122, 87,  146, 68,  239, 101, 58,  162, 145, 82,  57,
      164, 224, 134, 188, 195, 255, 66,  78,  122, 96,  220, 222, 22,  162, 113, 128, 202, 46,  164, 154, 148, 29,  82,
      96,  2,   218, 226, 51,  18,  146, 222, 31,  137, 142, 25,  47,  192, 12,  25,  13,  87,  165, 98,  185, 244, 157,
      114, 181, 43,  83,  139, 2,   166, 23,  31,  55,  35,  115, 234, 99,  182, 138, 90,  244, 32,  243, 223, 190, 149,
      90,  118, 247, 77,  125, 50,  28,  145, 109, 201, 47,  180, 63,  63,  10,  132, 240, 19,  158, 164, 214, 8,   217,
      9,   81,  151, 166, 14,  109, 65,  197, 96,  53,  155, 212, 250, 219, 203, 143, 26,  170, 226, 8,   77,  227};
  voks::Interleaved frame(voks::kCcsdsFamily, std::vector(kDepth, voks::BlockLengths{255, 223}),
                          voks::MessageOrder::Stream);
  std::vector<std::uint8_t> message(static_cast<std::size_t>(frame.k()));
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(i * 31 + 7);
  std::vector<std::uint8_t> peerStream = message;
  peerStream.insert(peerStream.end(), std::begin(peerParity), std::end(peerParity));
  return voks_examples::run("CCSDS (255, 223), depth 5", frame, message, peerStream);
}
