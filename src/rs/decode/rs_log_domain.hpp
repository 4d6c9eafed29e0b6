// Branch-free products for the solvers' inner loops, from widened tables.
//
// Logarithms are widened to 16 bits, and the logarithm of zero becomes
// Z = 2(q - 1), past every sum of two true logarithms (at most 2q - 4). The
// widened exponent table repeats alpha^i twice and is zero from Z on, so any
// sum of two logarithms indexes the product directly: one addition and one
// look-up, with no test for zero. Works in any representation whose tables
// the field context holds.
//
// The tables live in local storage built per call (LogTables), or, for the
// fields below GF(256), in the decoder context, built once at its
// initialisation; LogDomain reads them wherever they are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gf/gf_context.hpp"

namespace voks {

class LogDomain {
 public:
  // Over tables filled by rsFillLogDomain for a field of multiplicative
  // order `order`.
  LogDomain(const std::uint16_t* log, const std::uint8_t* exp, std::uint32_t order)
      : log_(log), exp_(exp), order_(order) {}

  std::uint16_t log(std::uint8_t a) const { return log_[a]; }
  // The element whose logarithm is e; any sum of two logarithms of log().
  std::uint8_t exp(std::size_t e) const { return exp_[e]; }
  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const { return exp_[std::size_t{log_[a]} + log_[b]]; }
  std::uint8_t mulByLog(std::uint8_t a, std::uint16_t logB) const { return exp_[std::size_t{log_[a]} + logB]; }
  // The logarithm of 1 / a, a non-zero.
  std::uint16_t logInverse(std::uint8_t a) const { return static_cast<std::uint16_t>(order_ - log_[a]); }

 private:
  const std::uint16_t* log_;
  const std::uint8_t* exp_;
  std::uint32_t order_;
};

// The widened tables of a field with q elements: q logarithms, then
// 4(q - 1) + 1 exponent-table bytes.
constexpr std::size_t rsLogTableEntries(std::uint32_t q) { return q; }
constexpr std::size_t rsExpTableBytes(std::uint32_t q) { return 4 * (std::size_t{q} - 1) + 1; }

// Fills both tables of gf.
void rsFillLogDomain(std::uint16_t* log, std::uint8_t* exp, const GFContext_8u& gf);

// The tables of any field in local storage, built when constructed.
class LogTables {
 public:
  explicit LogTables(const GFContext_8u& gf);
  LogTables(const LogTables&) = delete;
  LogTables& operator=(const LogTables&) = delete;

  const LogDomain& domain() const { return domain_; }

 private:
  std::array<std::uint16_t, 256> log_;
  std::array<std::uint8_t, 4 * 255 + 1> exp_;
  LogDomain domain_;
};

}  // namespace voks
