// The Euclidean key-equation solver: the extended Euclidean algorithm on
// x^(p+1) and the modified syndromes T, stopped once the remainder's degree
// falls to the stop degree.
#pragma once

#include <cstdint>

#include "poly/poly_object.hpp"

namespace voks {

// What one division step did, for an observer.
struct EuclidStep {
  std::int32_t step;  // 1 for the first division
  const PolyGF_8u& dividend;
  const PolyGF_8u& divisor;
  const PolyGF_8u& quotient;
  const PolyGF_8u& remainder;
  const PolyGF_8u& sigma;  // the new Bezout factor of T
};

class EuclidObserver {
 public:
  virtual void divided(const EuclidStep& step) = 0;

 protected:
  ~EuclidObserver() = default;
};

// Leaves in lambda the last Bezout factor sigma of T (not scaled: its
// constant term need not be 1) and in omega the last remainder, with
// sigma T = remainder mod x^(p+1); when T's degree is already at most stop,
// lambda = 1 and omega = T. t (normalised, degree at most p) and d
// (x^(p+1)) serve with omega as remainder slots and are overwritten. lambda
// and omega have p + 1 slots, t at least p + 1 and d p + 2. Computes in t's
// field. The observer, when given, sees every division.
void rsEuclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, PolyGF_8u& d, std::int32_t stop,
              EuclidObserver* observer = nullptr);

}  // namespace voks
