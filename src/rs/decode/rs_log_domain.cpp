#include "rs/decode/rs_log_domain.hpp"

#include <cstring>

namespace voks {

void rsFillLogDomain(std::uint16_t* log, std::uint8_t* exp, const GFContext_8u& gf) {
  const std::size_t order = gf.q - 1;
  const auto zero = static_cast<std::uint16_t>(2 * order);
  // Widened from a local copy, which the compiler knows cannot overlap the
  // tables, so the loop runs on vectors.
  std::array<std::uint8_t, 256> narrow;
  std::memcpy(narrow.data(), gf.logTable, order + 1);
  for (std::size_t a = 0; a <= order; ++a) log[a] = narrow[a];
  log[0] = zero;
  std::memcpy(exp, gf.expTable, order);
  std::memcpy(exp + order, gf.expTable, order);
  std::memset(exp + zero, 0, 2 * order + 1);
}

LogTables::LogTables(const GFContext_8u& gf) : domain_(log_.data(), exp_.data(), gf.q - 1) {
  rsFillLogDomain(log_.data(), exp_.data(), gf);
}

}  // namespace voks
