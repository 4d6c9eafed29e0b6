// Caller blocks at odd addresses: every object a fuzz target hands to the
// library starts an odd number of bytes past a 16-byte boundary, so any
// misaligned access to a member of the packed layouts trips the sanitizer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "support/fuzz_input.hpp"
#include "voks.h"

namespace voks_fuzz {

class OddBlocks {
 public:
  // The offset past the boundary: 1, 3, ..., 15, chosen by the input.
  explicit OddBlocks(Input& in) : offset_(1 + 2 * (in.byte() % 8)) {}

  // A fresh block of `size` bytes filled with 0xA5.
  std::uint8_t* bytes(std::size_t size) {
    auto& storage = owned_.emplace_back(std::make_unique<std::uint8_t[]>(size + 32));
    const auto address = reinterpret_cast<std::uintptr_t>(storage.get());
    std::uint8_t* start = storage.get() + (16 - address % 16) % 16 + offset_;
    std::fill_n(start, size, 0xA5);
    return start;
  }

  // A block of the size a query reports, viewed as an object.
  template <typename Object, typename Query>
  Object* object(Query query) {
    std::int32_t size = 0;
    require(query(&size) == vokOk && size > 0);
    return reinterpret_cast<Object*>(bytes(static_cast<std::size_t>(size)));
  }

  // A copy of `size` bytes at `start`, to show later that a call left them alone.
  static std::vector<std::uint8_t> snapshot(const void* start, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(start);
    return std::vector<std::uint8_t>(p, p + size);
  }
  static bool unchanged(const void* start, const std::vector<std::uint8_t>& before) {
    return snapshot(start, before.size()) == before;
  }

 private:
  std::size_t offset_;
  std::vector<std::unique_ptr<std::uint8_t[]>> owned_;
};

}  // namespace voks_fuzz
