// Euclid's algorithm on rows in memory (see compositeEuclid in
// composite_kernels.hpp), one call of a level's scale-and-add kernel per
// quotient digit: digit x^k times the divisor's whole row updates both the
// dividend's remainder and its factor, since the divisor's remainder slots
// from its degree up are zero and k + deg divisor = deg dividend < slots, so
// that the shifted remainder adds only zeros to the factor's first k slots.
// Each digit is c / lead, one product by the scalar tables of the lead's
// inverse. The rows change places by pointer, and the last divisor is
// copied to the second row if it lies in the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "poly/poly_object.hpp"
#include "rs/gf256/field/composite_inverse.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/field/composite_scalar_tables.hpp"

namespace voks {

using CompositeScaleAdd = void (*)(std::uint8_t* dst, const std::uint8_t* src, std::int32_t count, std::uint8_t c);

template <CompositeScaleAdd ScaleAdd>
void euclidByScaleAdds(std::uint8_t* rows, std::int32_t slots, std::int32_t* degrees, std::int32_t stop) {
  std::uint8_t* dividend = rows;
  std::uint8_t* divisor = rows + kCompositeEuclidRowBytes;
  std::int32_t dividendDegree = degrees[0], dividendFactorDegree = degrees[1];
  std::int32_t divisorDegree = degrees[2], divisorFactorDegree = degrees[3];
  while (divisorDegree > stop) {
    const std::int32_t dv = divisorDegree;
    const std::int32_t quotientDegree = dividendDegree - dv;
    const std::int32_t rowCount = slots + divisorFactorDegree + 1;
    const std::uint8_t* byInverse =
        compositeScalarTableRows.data() + kCompositeScalarTableRow * compositeInverse[divisor[dv]];
    for (std::int32_t k = quotientDegree; k >= 0; --k) {
      const std::uint8_t c = dividend[k + dv];
      if (c == 0) continue;
      ScaleAdd(dividend + k, divisor, rowCount,
               static_cast<std::uint8_t>(byInverse[c & 0x0F] ^ byInverse[16 + (c >> 4)]));
    }
    dividendDegree = polyTopDegree(dividend, dv - 1);
    dividendFactorDegree = polyTopDegree(dividend + slots, quotientDegree + divisorFactorDegree);
    std::swap(dividend, divisor);
    std::swap(dividendDegree, divisorDegree);
    std::swap(dividendFactorDegree, divisorFactorDegree);
  }
  if (divisor == rows) std::memcpy(rows + kCompositeEuclidRowBytes, rows, 2 * static_cast<std::size_t>(slots));
  degrees[2] = divisorDegree;
  degrees[3] = divisorFactorDegree;
}

}  // namespace voks
