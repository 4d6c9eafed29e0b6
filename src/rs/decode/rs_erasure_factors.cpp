// Each factor (1 + X x) adds X times the polynomial shifted by one place:
// from the top coefficient down, p_i := p_i + X p_(i-1), with X entering by
// its logarithm e and every product one branch-free look-up.
#include "rs/decode/rs_erasure_factors.hpp"

#include "rs/decode/rs_log_domain.hpp"

namespace voks {

void rsMulErasureFactors(PolyGF_8u& p, const ErasureList& erasures) {
  if (erasures.count == 0) return;
  const LogTables tables(*p.field);
  const LogDomain& logs = tables.domain();
  std::uint8_t* c = p.coeffs;
  std::int32_t degree = p.degree;
  for (std::int32_t f = 0; f < erasures.count; ++f) {
    const std::uint16_t logX = erasures.exponents[static_cast<std::size_t>(f)];
    c[degree + 1] = logs.mulByLog(c[degree], logX);
    for (std::int32_t i = degree; i >= 1; --i) c[i] ^= logs.mulByLog(c[i - 1], logX);
    degree += 1;
    while (degree > 0 && c[degree] == 0) --degree;
  }
  p.degree = degree;
}

}  // namespace voks
