#include "rs/decode/rs_log_domain.hpp"

#include <cstring>

namespace voks {

LogDomain::LogDomain(const GFContext_8u& gf) : order_(gf.q - 1) {
  const std::uint8_t* exp = gf.expTable;
  const std::uint8_t* log = gf.logTable;
  const std::size_t order = order_;
  const auto zero = static_cast<std::uint16_t>(2 * order);
  // Widened from a local copy, which the compiler knows cannot overlap the
  // member tables, so the loop runs on vectors.
  std::array<std::uint8_t, 256> narrow;
  std::memcpy(narrow.data(), log, order + 1);
  for (std::size_t a = 0; a <= order; ++a) log_[a] = narrow[a];
  log_[0] = zero;
  std::memcpy(exp_.data(), exp, order);
  std::memcpy(exp_.data() + order, exp, order);
  std::memset(exp_.data() + zero, 0, 2 * order + 1);
}

}  // namespace voks
