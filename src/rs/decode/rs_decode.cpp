// The two decoders: argument checks, then the decoding path of the context's
// field (the composite-field vector path for catalogued GF(256) fields, the
// byte-wise pipeline otherwise) with the decoder's key-equation solver.
#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_erasure_list.hpp"
#include "rs/decode/rs_pipeline.hpp"
#include "rs/gf256/decode/rs_accelerated_decode.hpp"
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
  if (pRS->toComposite != nullptr) return rsDecodeAccelerated(solver, erasures, pCodeword, *pRS, pBuffer);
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
