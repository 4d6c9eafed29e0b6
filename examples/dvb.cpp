// DVB transport packets: RS(204, 188), the RS(255, 239) code over GF(256)
// from 0x11D with roots alpha^0 .. alpha^15, shortened by 51 bytes. The
// message is one 188-byte packet: the sync byte 0x47 and a counting payload.
#include <array>

#include "standard_code.hpp"

int main() {
  std::array<std::uint8_t, 188> packet{};
  packet[0] = 0x47;
  for (std::size_t i = 1; i < packet.size(); ++i) packet[i] = static_cast<std::uint8_t>(i * 7);
  return voks_examples::run({"DVB RS(204, 188)", {.fieldMask = 0x11D, .n = 204, .k = 188, .fcr = 0}}, packet);
}
