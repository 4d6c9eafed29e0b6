// The encoder's parity over a catalogued GF(256) field: the kernels take the
// generator as the context holds it and the change of basis from the row.
#include "rs/gf256/kernels/rs_accelerated_parity.hpp"

#include "rs/kernels/rs_parity_register.hpp"
#include "rs/gf256/kernels/composite_parity.hpp"

namespace voks {

void rsAcceleratedParityOf(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                           const PolyGF_8u& generator, const std::uint8_t* nibbleImages, CpuLevel level,
                           const std::uint8_t* powers) {
  const CompositeParityCode code{generator.coeffs, generator.degree, nibbleImages, nibbleImages + 32, powers};
  switch (level) {
    case CpuLevel::gfni:
      return gfniCompositeParity(parity, message, k, code);
    case CpuLevel::avx2:
      return avx2CompositeParity(parity, message, k, code);
    case CpuLevel::ssse3:
      return ssse3CompositeParity(parity, message, k, code);
    case CpuLevel::scalar:
      return rsParityOf(parity, message, k, generator);
  }
}

}  // namespace voks
