// Initialisation of the decoder context: the code's parameters, its roots,
// and the tables of its decoding path.
#include "rs/decode/rs_decode_context.hpp"

#include <cstring>

#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/decode/rs_pipeline_logs.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "rs/gf256/field/gf256_decoder_tables.hpp"
#include "rs/rs_code_parameters.hpp"

namespace voks {
namespace {

// Entry i is r alpha^i for i < p; the rest of the table's last group is zero.
void fillRootTable(std::uint8_t* table, std::int32_t parity, const GFContext_8u& gf, std::uint8_t firstRoot) {
  table[0] = firstRoot;
  for (std::int32_t i = 1; i < parity; ++i) table[i] = gfMul(gf, table[i - 1], gf.primitive);
  std::memset(table + parity, 0, static_cast<std::size_t>(rsAlign16(parity) - parity));
}

// A catalogued field decodes on the vector path: the row's tables, then the
// multiplier forms of the first powers of beta with the code's generator, and
// the forms of the roots, after the root table. Any other field keeps the
// five pointers null.
void setUpVectorTables(RSDecodeContext_8u& rs) {
  rs.toComposite = nullptr;
  rs.rootMultipliers = nullptr;
  rs.powerMultipliers = nullptr;
  rs.compositeExp = nullptr;
  rs.compositeLog = nullptr;
  const Gf256CatalogRow* row = gf256FindCatalogRow(rs.field->generator);
  if (row == nullptr) return;
  const std::int32_t alignedParity = rsAlign16(rs.n - rs.k);
  rs.toComposite = row->toComposite;
  rs.compositeExp = row->compositeExp;
  rs.compositeLog = row->compositeLog;
  rs.powerMultipliers = rs.rootTable + alignedParity;
  rs.rootMultipliers = rs.powerMultipliers + kPowerMultiplierBytes;
  gf256PrepareDecoderTables(*row, *rs.field, rs.rootTable, rs.n - rs.k, rs.powerMultipliers, rs.rootMultipliers);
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
  // The tables start on the first 16-byte boundary after the fixed fields.
  pRS->rootTable = voks::rsAlignUp16(reinterpret_cast<std::uint8_t*>(pRS + 1));
  voks::fillRootTable(pRS->rootTable, n - k, *pGF, root);
  voks::setUpVectorTables(*pRS);
  voks::rsPrepareContextLogs(*pRS);
  return vokOk;
}

}  // extern "C"
