// Temporary polynomial objects of the irreducibility and primitivity tests:
// all requested from the companion allocator up front, all released when the
// set goes out of scope, whatever path the test takes.
#pragma once

#include <array>
#include <cstddef>

#include "frame/core_allocator.hpp"
#include "poly/poly_object.hpp"

namespace voks {

template <std::size_t N>
class PolyWorkSet {
 public:
  // Requests one object per maximal degree (a degree whose object size does
  // not fit an int32_t counts as a failed request).
  PolyWorkSet(const GFContext_8u* field, const std::array<std::int64_t, N>& maxDegrees) {
    for (std::size_t i = 0; i < N; ++i) {
      const bool representable = maxDegrees[i] >= 0 && maxDegrees[i] <= INT32_MAX;
      const std::int32_t size = representable ? polyObjectSize(static_cast<std::int32_t>(maxDegrees[i])) : -1;
      void* block = size < 0 ? nullptr : vokMalloc(size);
      blocks_[i] = block;
      polys_[i] = block == nullptr ? nullptr : polyInitObject(block, field, static_cast<std::int32_t>(maxDegrees[i]));
    }
  }
  ~PolyWorkSet() {
    for (void* block : blocks_)
      if (block != nullptr) vokFree(block);
  }
  PolyWorkSet(const PolyWorkSet&) = delete;
  PolyWorkSet& operator=(const PolyWorkSet&) = delete;

  bool complete() const {
    for (const void* block : blocks_)
      if (block == nullptr) return false;
    return true;
  }
  PolyGF_8u& operator[](std::size_t i) { return *polys_[i]; }

 private:
  std::array<void*, N> blocks_{};
  std::array<PolyGF_8u*, N> polys_{};
};

}  // namespace voks
