// What the parity kernels take from the code and the catalogue row: phi and
// its inverse as images of nibbles, and the generator's coefficients from
// the highest power down.
#include "rs/gf256/rs_accelerated_encode.hpp"

#include "rs/gf256/composite_parity.hpp"

namespace voks {
namespace {

struct ParityCodeTables {
  alignas(16) std::uint8_t toComposite[32];
  alignas(16) std::uint8_t fromComposite[32];
  std::uint8_t generator[254];
};

// Images of the 16 values of the low nibble (entries 0 .. 15) and of the
// high nibble (16 .. 31) under a linear map given on the eight single bits;
// each value's image from that of the value without its lowest bit.
void nibbleImagesOf(std::uint8_t* images, const std::uint8_t (&bitImages)[8]) {
  images[0] = images[16] = 0;
  for (unsigned v = 1; v < 16; ++v) {
    const unsigned rest = v & (v - 1), bit = static_cast<unsigned>(__builtin_ctz(v));
    images[v] = static_cast<std::uint8_t>(images[rest] ^ bitImages[bit]);
    images[16 + v] = static_cast<std::uint8_t>(images[16 + rest] ^ bitImages[bit + 4]);
  }
}

void buildTables(ParityCodeTables& tables, const PolyGF_8u& generator, const Gf256CatalogRow& row) {
  const GFContext_8u& gf = *generator.field;
  std::uint8_t toBits[8], fromBits[8];
  for (unsigned j = 0; j < 8; ++j) {
    toBits[j] = row.toComposite[16 * j];  // phi(x^j)
    fromBits[j] = gf.expTable[row.compositeLog[1u << j]];
  }
  nibbleImagesOf(tables.toComposite, toBits);
  nibbleImagesOf(tables.fromComposite, fromBits);
  const std::int32_t p = generator.degree;
  const std::uint8_t* coeffs = generator.coeffs;
  for (std::int32_t u = 0; u < p; ++u) tables.generator[u] = coeffs[p - 1 - u];
}

}  // namespace

void rsAcceleratedParityOf(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k,
                           const PolyGF_8u& generator, const Gf256CatalogRow& row, CpuLevel level) {
  ParityCodeTables tables;
  buildTables(tables, generator, row);
  const CompositeParityCode code{tables.generator, generator.degree, tables.toComposite, tables.fromComposite};
  if (level == CpuLevel::avx2) return avx2CompositeParity(parity, message, k, code);
  ssse3CompositeParity(parity, message, k, code);
}

}  // namespace voks
