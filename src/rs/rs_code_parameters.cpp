#include "rs/rs_code_parameters.hpp"

#include "frame/context_id.hpp"

namespace voks {

VokResult rsCheckCodeSetup(std::int32_t n, std::int32_t k, const GFContext_8u* field, std::uint8_t firstRoot) {
  if (!hasContextId(field, CtxIdGF)) return vokErrContextMismatch;
  if (n < 2) return vokErrOutOfRange;
  if (static_cast<std::uint32_t>(n) >= field->q || k < 1 || k >= n) return vokErrOutOfRange;
  if (firstRoot == 0 || firstRoot >= field->q) return vokErrBadArg;
  return vokOk;
}

// The bits at and above bit m of every symbol, gathered without a branch
// per byte so that the loop runs on whole vectors.
bool rsSymbolsInField(const std::uint8_t* symbols, std::int32_t count, const GFContext_8u& field) {
  const std::uint32_t q = field.q;
  if (q == 256) return true;
  const auto outside = static_cast<std::uint8_t>(~(q - 1));
  std::uint8_t seen = 0;
  for (std::int32_t i = 0; i < count; ++i) seen |= symbols[i] & outside;
  return seen == 0;
}

}  // namespace voks
