// Horner evaluation of a polynomial at a field element, shared by the value
// query and the root search.
#pragma once

#include <cstdint>

#include "gf/gf_context.hpp"
#include "poly/poly_object.hpp"

namespace voks {

// p(x) in p's own field, from the coefficient at the stored degree down. The
// caller guarantees that x and coefficients 0..degree are below q.
inline std::uint8_t polyEvaluate(const PolyGF_8u& p, std::uint8_t x) {
  const GFContext_8u& gf = *p.field;
  std::uint8_t value = p.coeffs[p.degree];
  for (std::int32_t i = p.degree - 1; i >= 0; --i) value = gfMul(gf, value, x) ^ p.coeffs[i];
  return value;
}

}  // namespace voks
