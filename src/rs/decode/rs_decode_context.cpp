// Initialisation of the decoder context: the code's parameters and its roots.
#include "rs/decode/rs_decode_context.hpp"

#include <cstring>

#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/rs_code_parameters.hpp"

namespace voks {
namespace {

// The first 16-byte boundary at or after the end of the fixed fields.
std::uint8_t* rootTableStart(RSDecodeContext_8u* rs) {
  auto* end = reinterpret_cast<std::uint8_t*>(rs + 1);
  const auto misalignment = reinterpret_cast<std::uintptr_t>(end) & 15u;
  return misalignment == 0 ? end : end + (16 - misalignment);
}

// Entry i is r alpha^i for i < p; the rest of the table's last group is zero.
void fillRootTable(std::uint8_t* table, std::int32_t parity, const GFContext_8u& gf, std::uint8_t firstRoot) {
  table[0] = firstRoot;
  for (std::int32_t i = 1; i < parity; ++i) table[i] = gfMul(gf, table[i - 1], gf.primitive);
  std::memset(table + parity, 0, static_cast<std::size_t>(rsAlign16(parity) - parity));
}

}  // namespace
}  // namespace voks

extern "C" {

VOKS_API VokResult voksRSDecodeInit_8u(std::int32_t n, std::int32_t k, const GFContext_8u* pGF, std::uint8_t root,
                                       RSDecodeContext_8u* pRS) {
  if (pGF == nullptr || pRS == nullptr) return vokErrNullPtr;
  if (const VokResult st = voks::rsCheckCodeSetup(n, k, pGF, root); st != vokOk) return st;
  pRS->id = voks::CtxIdRSDecode;
  pRS->n = n;
  pRS->k = k;
  pRS->field = pGF;
  // No vector tables are set up: every field decodes on the byte-wise pipeline.
  pRS->toComposite = nullptr;
  pRS->rootMultipliers = nullptr;
  pRS->powerMultipliers = nullptr;
  pRS->compositeExp = nullptr;
  pRS->compositeLog = nullptr;
  pRS->rootTable = voks::rootTableStart(pRS);
  voks::fillRootTable(pRS->rootTable, n - k, *pGF, root);
  return vokOk;
}

}  // extern "C"
