// The scalar level: the portable twins of every vector kernel.
#include "rs/decode/kernels/scalar/rs_scalar_kernels.hpp"
#include "rs/kernels/kernel_table.hpp"
#include "rs/kernels/rs_parity_register.hpp"

namespace voks {
namespace {

// The division by the shift register, in the field's own bytes.
void parityByRegister(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                      const CompositeParityCode& code) {
  rsParityOf(parity, message, k, *code.polynomial);
}

}  // namespace

const KernelTable kernelTableScalar{CpuLevel::scalar, compositeKernelsScalar,
                                    compositeParityForAllSizes(parityByRegister),
                                    {rsComputeSyndromesScalar, rsAccumulatePowerSumsScalar, rsLocatorValuesScalar}};

}  // namespace voks
