// The kernels of the GFNI level that differ from the AVX2 ones: products by
// constants as affine instructions, lane-wise products as multiplies in the
// product field (see composite_product_field.hpp). Declarations only, so
// that any file may include it.
#pragma once

#include <cstdint>

namespace voks {

}  // namespace voks
