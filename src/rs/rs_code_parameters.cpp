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

// q is a power of two, so every symbol is below it exactly when their or is:
// one pass without a branch, which the compiler vectorises. Every byte is an
// element of GF(256).
bool rsSymbolsInField(const std::uint8_t* symbols, std::int32_t count, const GFContext_8u& field) {
  const std::uint32_t q = field.q;
  if (q == 256) return true;
  std::uint8_t any = 0;
  for (std::int32_t i = 0; i < count; ++i) any = static_cast<std::uint8_t>(any | symbols[i]);
  return any < q;
}

}  // namespace voks
