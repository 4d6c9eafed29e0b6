// The portable twin of the register kernels: the same rows, one byte at a
// time, for any number of groups.
#include <array>
#include <cstring>

#include "rs/gf256/field/composite_arithmetic.hpp"
#include "rs/gf256/kernels/composite_berlekamp_massey.hpp"
#include "rs/gf256/field/composite_inverse.hpp"

namespace voks {
namespace {

// poly := x poly over its bytes, constant (0 or 1) entering at coefficient 1.
void shiftUp(std::uint8_t* poly, std::size_t size, std::uint8_t constant) {
  std::memmove(poly + 1, poly, size - 1);
  poly[0] = constant;
}

void scale(std::uint8_t* poly, std::size_t size, const CompositeScalarTables& tables) {
  for (std::size_t i = 0; i < size; ++i) poly[i] = compositeMulByTables(poly[i], tables);
}

}  // namespace

void scalarCompositeBerlekampMasseyIterations(std::uint8_t* rows, std::int32_t groups, std::int32_t rho,
                                              std::int32_t last) {
  const std::size_t size = 16 * static_cast<std::size_t>(groups);
  std::uint8_t* lambda = rows;
  std::uint8_t* product = rows + size;
  std::uint8_t* correction = rows + 2 * size;
  std::uint8_t* correctionProduct = rows + 3 * size;
  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= last; ++j) {
    const std::uint8_t delta = product[j - 1];
    const bool grows = delta != 0 && 2 * length < j + rho;
    if (delta != 0) {
      const CompositeScalarTables byDelta = compositeScalarTablesOf(delta);
      std::array<std::uint8_t, 512> old;  // Lambda and PL before the update
      std::memcpy(old.data(), lambda, 2 * size);
      for (std::size_t i = 0; i < size; ++i) {
        lambda[i] ^= compositeMulByTables(correction[i], byDelta);
        product[i] ^= compositeMulByTables(correctionProduct[i], byDelta);
      }
      if (grows) {
        std::memcpy(correction, old.data(), 2 * size);
        length = j + rho - length;
      }
    }
    // x B and x PB; after a length change x Lambda and x PL, whose constant
    // terms are 1, scaled by 1 / Delta.
    shiftUp(correction, size, grows ? 1 : 0);
    shiftUp(correctionProduct, size, grows ? 1 : 0);
    if (grows) scale(correction, 2 * size, compositeScalarTablesOf(compositeInverse[delta]));
  }
}

}  // namespace voks
