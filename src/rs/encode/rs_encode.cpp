// Systematic encoding: c(x) = x^(n-k) m(x) + (x^(n-k) m(x) mod g(x)).
//
// The work buffer holds two coefficient arrays, lowest power first: u (n
// bytes), the shifted message and then the codeword polynomial, and p (n - k
// bytes), the parity remainder. Messages and codewords run from the highest
// power down, so the message is loaded reversed and the codeword stored
// reversed; when either is the buffer itself, the reversal is a swap in place.
#include <cstring>

#include "frame/context_id.hpp"
#include "rs/encode/rs_encode_context.hpp"
#include "rs/rs_byte_order.hpp"
#include "rs/rs_code_parameters.hpp"

namespace voks {
namespace {

// u := m(x), read completely before anything else is written to the buffer.
void loadMessage(PolyGF_8u& u, const std::uint8_t* message, std::int32_t k) {
  rsReverseInto(u.coeffs, message, k);
  u.degree = k - 1;
  polyNormalise(u);
}

void storeCodeword(std::uint8_t* codeword, PolyGF_8u& u, std::int32_t n) {
  std::memset(u.coeffs + u.degree + 1, 0, static_cast<std::size_t>(n - 1 - u.degree));
  rsReverseInto(codeword, u.coeffs, n);
}

void encode(const std::uint8_t* message, std::uint8_t* codeword, const RSEncodeContext_8u& rs, std::uint8_t* buffer) {
  const std::int32_t n = rs.n;
  const std::int32_t parity = rs.n - rs.k;
  PolyGF_8u u = polyView(rs.field, buffer, n, 0);
  PolyGF_8u p = polyView(rs.field, buffer + n, parity, 0);
  loadMessage(u, message, rs.k);
  polyShiftUpKernel(u, parity, u);
  polyModKernel(p, u, *rs.genPoly);
  polyAddKernel(u, u, p);
  storeCodeword(codeword, u, n);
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
  voks::encode(pMsg, pCodeword, *pRS, pBuffer);
  return vokOk;
}

}  // extern "C"
