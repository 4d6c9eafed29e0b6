// Argument checks shared by the exported polynomial operations.
#pragma once

#include "frame/context_id.hpp"
#include "poly/poly_object.hpp"

namespace voks {

// True when none of the pointers is null.
template <typename... T>
bool allPresent(const T*... pointers) {
  return ((pointers != nullptr) && ...);
}

// True when every block starts with the polynomial identifier.
template <typename... T>
bool allPolynomials(const T*... blocks) {
  return (hasContextId(blocks, CtxIdPoly) && ...);
}

}  // namespace voks
