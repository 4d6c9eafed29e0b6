// The decoder's size queries.
#include "rs/decode/rs_decode_sizes.hpp"

#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/rs_code_parameters.hpp"

namespace {

// The context size depends on n and k alone, so it can be queried before a context exists. The
// buffer sizes are read from a context, so this check comes first: both pointers set, then the
// identifier. On an error *pSize stays unwritten.
VokResult checkSizeQuery(const RSDecodeContext_8u* pRS, const std::int32_t* pSize) {
  if (pRS == nullptr || pSize == nullptr) return vokErrNullPtr;
  if (!voks::hasContextId(pRS, voks::CtxIdRSDecode)) return vokErrContextMismatch;
  return vokOk;
}

}  // namespace

extern "C" {

VOKS_API VokResult voksRSDecodeGetSize_8u(std::int32_t n, std::int32_t k, std::int32_t* pSize) {
  if (pSize == nullptr) return vokErrNullPtr;
  if (!voks::rsParametersFitSomeField(n, k)) return vokErrOutOfRange;
  *pSize = voks::rsDecodeContextSize(n - k);
  return vokOk;
}

VOKS_API VokResult voksRSDecodeBMGetBufferSize_8u(const RSDecodeContext_8u* pRS, std::int32_t* pSize) {
  if (const VokResult st = checkSizeQuery(pRS, pSize); st != vokOk) return st;
  *pSize = voks::rsBerlekampMasseyBufferSize(pRS->n, voks::rsParity(*pRS));
  return vokOk;
}

// Euclid needs al(2p + 1) bytes where Berlekamp-Massey needs al(p + 1): for p = 32, 80 instead of
// 48.
VOKS_API VokResult voksRSDecodeEEGetBufferSize_8u(const RSDecodeContext_8u* pRS, std::int32_t* pSize) {
  if (const VokResult st = checkSizeQuery(pRS, pSize); st != vokOk) return st;
  *pSize = voks::rsEuclidBufferSize(pRS->n, voks::rsParity(*pRS));
  return vokOk;
}

}  // extern "C"
