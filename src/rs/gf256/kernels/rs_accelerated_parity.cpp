// The kernels take the generator as the context holds it and the change of
// basis from the catalogue row.
#include "rs/gf256/kernels/rs_accelerated_parity.hpp"

#include "rs/kernels/kernel_table.hpp"

namespace voks {

void rsAcceleratedParityOf(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                           const PolyGF_8u& generator, const std::uint8_t* nibbleImages, CpuLevel level,
                           const std::uint8_t* powers) {
  const CompositeParityCode code{generator.coeffs, generator.degree, nibbleImages, nibbleImages + 32, powers,
                                 &generator};
  compositeParityKernel(kernelTableAt(level), generator.degree)(parity, message, k, code);
}

}  // namespace voks
