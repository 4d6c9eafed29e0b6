// The portable twin of the quotient kernels, one byte at a time through the
// inverse table.
#include <array>
#include <cstring>

#include "rs/gf256/field/composite_arithmetic.hpp"
#include "rs/gf256/field/composite_inverse.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/kernels/composite_quotients.hpp"

namespace voks {

// Computes numerators[j] / denominators[j] * factors[j] for each j below count, in groups of 16. A
// first pass looks for a zero denominator, so a false return leaves dst untouched.
bool scalarCompositeQuotients(std::uint8_t* dst, const std::uint8_t* numerators, const std::uint8_t* denominators,
                              const std::uint8_t* factors, std::int32_t count) {
  for (std::int32_t j = 0; j < count; ++j)
    if (denominators[j] == 0) return false;
  for (std::int32_t g = 0; g < compositeGroups(count); ++g) {
    std::array<std::uint8_t, 16> quotients{};
    // With count = 20, group 1 fills lanes 0 to 3 and the rest keep their zeros, which the full
    // 16-byte copy also writes.
    for (std::int32_t lane = 0, j = 16 * g; lane < 16 && j < count; ++lane, ++j)
      quotients[static_cast<std::size_t>(lane)] =
          compositeMul(compositeMul(numerators[j], compositeInverse[denominators[j]]), factors[j]);
    std::memcpy(dst + 16 * g, quotients.data(), quotients.size());
  }
  return true;
}

}  // namespace voks
