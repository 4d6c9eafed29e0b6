// The two decoders: argument checks, then the decoding pipeline with the
// decoder's key-equation solver.
#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"
#include "rs/decode/rs_pipeline.hpp"
#include "rs/rs_code_parameters.hpp"

namespace voks {
namespace {

VokResult decode(KeySolver solver, const std::int32_t* pErasureList, std::int32_t erasureCount, std::uint8_t* pCodeword,
                 const RSDecodeContext_8u* pRS, std::uint8_t* pBuffer) {
  if (pCodeword == nullptr || pRS == nullptr || pBuffer == nullptr) return vokErrNullPtr;
  if (!hasContextId(pRS, CtxIdRSDecode)) return vokErrContextMismatch;
  ErasureList erasures;
  if (!rsReadErasureList(pErasureList, erasureCount, pRS->n, rsParity(*pRS), erasures)) return vokErrBadArg;
  if (!rsSymbolsInField(pCodeword, pRS->n, *pRS->field)) return vokErrOutOfRange;
  return rsDecodeGeneric(solver, erasures, pCodeword, *pRS, pBuffer);
}

}  // namespace
}  // namespace voks

extern "C" {

VOKS_API VokResult voksRSDecodeBM_8u(const std::int32_t* pErasureList, std::int32_t erasureCount,
                                     std::uint8_t* pCodeword, const RSDecodeContext_8u* pRS, std::uint8_t* pBuffer) {
  return voks::decode(voks::KeySolver::BerlekampMassey, pErasureList, erasureCount, pCodeword, pRS, pBuffer);
}

VOKS_API VokResult voksRSDecodeEE_8u(const std::int32_t* pErasureList, std::int32_t erasureCount,
                                     std::uint8_t* pCodeword, const RSDecodeContext_8u* pRS, std::uint8_t* pBuffer) {
  return voks::decode(voks::KeySolver::Euclid, pErasureList, erasureCount, pCodeword, pRS, pBuffer);
}

}  // extern "C"
