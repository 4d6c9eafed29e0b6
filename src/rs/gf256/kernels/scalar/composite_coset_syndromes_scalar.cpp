// The word syndromes through the remainders by the roots' minimal
// polynomials (root_cosets.hpp), by long division of the word.
#include <cstring>

#include "rs/gf256/field/composite_arithmetic.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "rs/gf256/kernels/composite_coset_syndromes.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"

namespace voks {
namespace {

using Remainder = std::uint8_t[8];

// r := the word (highest power first) mod the binary m, coefficient b of
// the remainder in r[b]: a coefficient at a time, r := r x + w mod m.
void remainderOf(Remainder& r, const std::uint8_t* word, std::int32_t n, std::uint32_t m) {
  const int degree = 31 - __builtin_clz(m);
  std::memset(r, 0, sizeof r);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint8_t top = r[degree - 1];
    for (int b = degree - 1; b > 0; --b) r[b] = static_cast<std::uint8_t>(r[b - 1] ^ (((m >> b) & 1) != 0 ? top : 0));
    r[0] = static_cast<std::uint8_t>(word[i] ^ ((m & 1) != 0 ? top : 0));
  }
}

}  // namespace

void scalarCompositeCosetSyndromes(std::uint8_t* dst, const std::uint8_t* word, std::int32_t n,
                                   const std::uint8_t* nibbleImages, const std::uint8_t* roots, std::int32_t count,
                                   const std::uint8_t* cosets) {
  const auto phi = [nibbleImages](std::uint8_t c) {
    return static_cast<std::uint8_t>(nibbleImages[c & 15] ^ nibbleImages[16 + (c >> 4)]);
  };
  Remainder remainders[kRootCosetRoots];
  for (std::int32_t c = 0; c < cosets[kCosetCountAt]; ++c)
    remainderOf(remainders[c], word, n, minimalPolynomialMask(cosets[kCosetPolynomialAt + c]));
  std::memset(dst, 0, 16 * static_cast<std::size_t>(compositeGroups(count)));
  for (std::int32_t j = 0; j < count; ++j) {
    const Remainder& r = remainders[cosets[kCosetOfRootAt + j]];
    const std::uint8_t z = phi(roots[j]);
    std::uint8_t value = 0;
    for (int b = 7; b >= 0; --b) value = compositeMul(value, z) ^ phi(r[b]);
    dst[j] = value;
  }
}

}  // namespace voks
