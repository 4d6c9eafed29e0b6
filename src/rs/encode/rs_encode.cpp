// Systematic encoding: the codeword is the message followed by the parity
// x^(n-k) m(x) mod g(x). The work buffer is not used.
#include <cstring>

#include "frame/context_id.hpp"
#include "frame/cpu_level.hpp"
#include "rs/encode/rs_encode_context.hpp"
#include "rs/kernels/rs_parity_register.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "rs/gf256/kernels/rs_accelerated_parity.hpp"
#include "rs/rs_code_parameters.hpp"

namespace voks {
namespace {

// Over a catalogued GF(256) field with vector instructions the parity comes
// from the block kernels, otherwise from the shift register; all give the
// same bytes.
void parityOf(std::uint8_t* parity, const std::uint8_t* message, const RSEncodeContext_8u& rs) {
  const std::int32_t k = rs.k;
  const Gf256CatalogRow* row = gf256FindCatalogRow(rs.field->generator);
  if (row != nullptr) return rsAcceleratedParityOf(parity, message, k, *rs.genPoly, row->nibbleImages, cpuLevelInUse());
  rsParityOf(parity, message, k, *rs.genPoly);
}

// The message is read completely before the codeword is written, so the two
// may overlap in any way.
void encode(const std::uint8_t* message, std::uint8_t* codeword, const RSEncodeContext_8u& rs) {
  const std::int32_t k = rs.k;
  std::uint8_t parity[256];
  parityOf(parity, message, rs);
  std::memmove(codeword, message, static_cast<std::size_t>(k));
  std::memcpy(codeword + k, parity, static_cast<std::size_t>(rs.n - k));
}

}  // namespace
}  // namespace voks

extern "C" {

VOKS_API VokResult voksRSEncodeGetBufferSize_8u(const RSEncodeContext_8u* pRS, std::int32_t* pSize) {
  if (pRS == nullptr || pSize == nullptr) return vokErrNullPtr;
  if (!voks::hasContextId(pRS, voks::CtxIdRSEncode)) return vokErrContextMismatch;
  *pSize = 2 * pRS->n - pRS->k;
  return vokOk;
}

VOKS_API VokResult voksRSEncode_8u(const std::uint8_t* pMsg, std::uint8_t* pCodeword, const RSEncodeContext_8u* pRS,
                                   std::uint8_t* pBuffer) {
  if (pMsg == nullptr || pCodeword == nullptr || pRS == nullptr || pBuffer == nullptr) return vokErrNullPtr;
  if (!voks::hasContextId(pRS, voks::CtxIdRSEncode)) return vokErrContextMismatch;
  if (!voks::rsSymbolsInField(pMsg, pRS->k, *pRS->field)) return vokErrOutOfRange;
  voks::encode(pMsg, pCodeword, *pRS);
  return vokOk;
}

}  // extern "C"
