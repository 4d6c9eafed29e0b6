// Branch-free products for the solvers' inner loops, from per-call tables in
// local storage.
//
// Logarithms are widened to 16 bits, and the logarithm of zero becomes
// Z = 2(q - 1), past every sum of two true logarithms (at most 2q - 4). The
// widened exponent table repeats alpha^i twice and is zero from Z on, so any
// sum of two logarithms indexes the product directly: one addition and one
// look-up, with no test for zero. Works in any representation whose tables
// the field context holds.
#pragma once

#include <array>
#include <cstdint>

#include "gf/gf_context.hpp"

namespace voks {

class LogDomain {
 public:
  explicit LogDomain(const GFContext_8u& gf);

  std::uint16_t log(std::uint8_t a) const { return log_[a]; }
  // The element whose logarithm is e; any sum of two logarithms of log().
  std::uint8_t exp(std::size_t e) const { return exp_[e]; }
  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const { return exp_[std::size_t{log_[a]} + log_[b]]; }
  std::uint8_t mulByLog(std::uint8_t a, std::uint16_t logB) const { return exp_[std::size_t{log_[a]} + logB]; }
  // The logarithm of 1 / a, a non-zero.
  std::uint16_t logInverse(std::uint8_t a) const { return static_cast<std::uint16_t>(order_ - log_[a]); }

 private:
  std::uint32_t order_;
  std::array<std::uint16_t, 256> log_;
  std::array<std::uint8_t, 4 * 255 + 1> exp_;
};

}  // namespace voks
