// The log-domain tables of a byte-wise decoding call. A decoder context over
// a field below GF(256) holds them, built once at its initialisation, in the
// room that the vector tables take for GF(256) fields (right after the root
// table), and beside them the field's quadratic-root table (see
// rs_quadratic_roots.hpp); for GF(256) the log-domain tables are built per
// call, and locators of degree 2 are searched.
#pragma once

#include <optional>

#include "rs/decode/rs_decode_context.hpp"
#include "rs/decode/rs_log_domain.hpp"

namespace voks {

// Whether the context holds the tables: its field is below GF(256).
bool rsContextHoldsLogs(const RSDecodeContext_8u& rs);

// Lays the tables of the context's field after its root table, when it
// holds them.
void rsPrepareContextLogs(RSDecodeContext_8u& rs);

// The quadratic-root table that the context holds, or null.
const std::uint8_t* rsContextQuadraticRoots(const RSDecodeContext_8u& rs);

class PipelineLogs {
 public:
  explicit PipelineLogs(const RSDecodeContext_8u& rs);
  PipelineLogs(const PipelineLogs&) = delete;
  PipelineLogs& operator=(const PipelineLogs&) = delete;

  const LogDomain& domain() const { return domain_; }

 private:
  std::optional<LogTables> local_;
  LogDomain domain_;
};

}  // namespace voks
