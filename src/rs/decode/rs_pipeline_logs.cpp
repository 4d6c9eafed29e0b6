// In the context, the q widened logarithms start on the 16-byte boundary
// that ends the root table, and the 4(q - 1) + 1 exponent bytes follow them:
// at most 765 bytes, inside the 1024 that the vector tables' room starts
// with.
#include "rs/decode/rs_pipeline_logs.hpp"

#include "rs/decode/rs_decode_sizes.hpp"

namespace voks {
namespace {

static_assert(2 * rsLogTableEntries(128) + rsExpTableBytes(128) <= kPowerMultiplierBytes);

std::uint8_t* logsStart(const RSDecodeContext_8u& rs) { return rs.rootTable + rsAlign16(rsParity(rs)); }

// The table start is 16-byte aligned, so its 16-bit entries are too.
std::uint16_t* logTable(const RSDecodeContext_8u& rs) { return reinterpret_cast<std::uint16_t*>(logsStart(rs)); }

std::uint8_t* expTable(const RSDecodeContext_8u& rs) { return logsStart(rs) + 2 * rsLogTableEntries(rs.field->q); }

LogDomain contextDomain(const RSDecodeContext_8u& rs, std::optional<LogTables>& local) {
  if (rsContextHoldsLogs(rs)) return {logTable(rs), expTable(rs), rs.field->q - 1};
  local.emplace(*rs.field);
  return local->domain();
}

}  // namespace

bool rsContextHoldsLogs(const RSDecodeContext_8u& rs) { return rs.field->m < 8; }

void rsPrepareContextLogs(RSDecodeContext_8u& rs) {
  if (rsContextHoldsLogs(rs)) rsFillLogDomain(logTable(rs), expTable(rs), *rs.field);
}

PipelineLogs::PipelineLogs(const RSDecodeContext_8u& rs) : domain_(contextDomain(rs, local_)) {}

}  // namespace voks
