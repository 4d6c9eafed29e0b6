// The quotients of each level (see compositeQuotients in
// composite_kernels.hpp). Declarations only, so that any file may include
// it.
#pragma once

#include <cstdint>

namespace voks {

bool scalarCompositeQuotients(std::uint8_t* dst, const std::uint8_t* numerators, const std::uint8_t* denominators,
                              const std::uint8_t* factors, std::int32_t count);
bool avx2CompositeQuotients(std::uint8_t* dst, const std::uint8_t* numerators, const std::uint8_t* denominators,
                            const std::uint8_t* factors, std::int32_t count);
bool gfniCompositeQuotients(std::uint8_t* dst, const std::uint8_t* numerators, const std::uint8_t* denominators,
                            const std::uint8_t* factors, std::int32_t count);

}  // namespace voks
