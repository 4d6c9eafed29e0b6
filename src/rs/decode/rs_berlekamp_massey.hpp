// The Berlekamp-Massey key-equation solver, started from the erasure
// locator so that one locator carries errors and erasures together.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_log_domain.hpp"

namespace voks {

// What one iteration did, for an observer.
struct BerlekampMasseyIteration {
  std::int32_t j;               // the syndrome index of the iteration
  std::uint8_t discrepancy;     // Delta
  bool lengthChanged;           // the register grew (and B was reloaded)
  std::int32_t length;          // L after the iteration
  const PolyGF_8u& locator;     // Lambda after the iteration
  const PolyGF_8u& correction;  // B after its shift by x
};

class BerlekampMasseyObserver {
 public:
  virtual void iterated(const BerlekampMasseyIteration& iteration) = 0;

 protected:
  ~BerlekampMasseyObserver() = default;
};

// lambda enters as the erasure locator Gamma (degree rho, constant term 1)
// and leaves as the locator of errors and erasures (constant term 1, degree
// at most p); omega leaves as the evaluator Lambda (1 + S) mod x^(p+1) and
// holds each iteration's candidate locator on the way. s is the syndrome
// polynomial 1 + S(x). All three have parity + 1 slots. Computes with the
// log-domain tables of lambda's field. The observer, when given, sees every
// iteration.
void rsBerlekampMassey(PolyGF_8u& lambda, PolyGF_8u& omega, const PolyGF_8u& s, std::int32_t parity,
                       const LogDomain& logs, BerlekampMasseyObserver* observer = nullptr);

}  // namespace voks
