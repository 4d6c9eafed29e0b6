/*
 * Checks a block's leading identifier; the block needs four readable bytes.
 */
#include "frame/context_id.hpp"

#include <cstring>

namespace voks {

bool hasContextId(const void* context, std::uint32_t id) {
  std::uint32_t word;
  std::memcpy(&word, context, sizeof word);
  return word == id;
}

}  // namespace voks
