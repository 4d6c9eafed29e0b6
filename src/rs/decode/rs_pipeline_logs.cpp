// In the context, the q widened logarithms start on the 16-byte boundary
// that ends the root table, the 4(q - 1) + 1 exponent bytes follow them, and
// then the q bytes of the quadratic-root table: at most 893 bytes, inside
// the 1024 that the vector tables' room starts with.
#include "rs/decode/rs_pipeline_logs.hpp"

#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/decode/rs_quadratic_roots.hpp"

namespace voks {
namespace {

static_assert(2 * rsLogTableEntries(128) + rsExpTableBytes(128) + 128 <= kPowerMultiplierBytes);

std::uint8_t* logsStart(const RSDecodeContext_8u& rs) { return rs.rootTable + rsAlign16(rsParity(rs)); }

// The table start is 16-byte aligned, so its 16-bit entries are too.
std::uint16_t* logTable(const RSDecodeContext_8u& rs) { return reinterpret_cast<std::uint16_t*>(logsStart(rs)); }

std::uint8_t* expTable(const RSDecodeContext_8u& rs) { return logsStart(rs) + 2 * rsLogTableEntries(rs.field->q); }

std::uint8_t* quadraticRootTable(const RSDecodeContext_8u& rs) { return expTable(rs) + rsExpTableBytes(rs.field->q); }

LogDomain contextDomain(const RSDecodeContext_8u& rs, std::optional<LogTables>& local) {
  if (rsContextHoldsLogs(rs)) return {logTable(rs), expTable(rs), rs.field->q - 1};
  local.emplace(*rs.field);
  return local->domain();
}

}  // namespace

bool rsContextHoldsLogs(const RSDecodeContext_8u& rs) { return rs.field->m < 8; }

void rsPrepareContextLogs(RSDecodeContext_8u& rs) {
  if (!rsContextHoldsLogs(rs)) return;
  rsFillLogDomain(logTable(rs), expTable(rs), *rs.field);
  rsFillQuadraticRoots(quadraticRootTable(rs), *rs.field);
}

const std::uint8_t* rsContextQuadraticRoots(const RSDecodeContext_8u& rs) {
  return rsContextHoldsLogs(rs) ? quadraticRootTable(rs) : nullptr;
}

PipelineLogs::PipelineLogs(const RSDecodeContext_8u& rs) : domain_(contextDomain(rs, local_)) {}

}  // namespace voks
