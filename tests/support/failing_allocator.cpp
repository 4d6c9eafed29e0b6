/*
 * Supplies vokMalloc and vokFree on top of malloc, counting requests and live blocks in atomics,
 * and returns null at a request number armed beforehand.
 */
#include "support/failing_allocator.hpp"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<std::int64_t> gLive{0};
std::atomic<std::int64_t> gRequests{0};
std::atomic<std::int64_t> gFailAt{0};
std::atomic<bool> gSticky{false};
}  // namespace

namespace voks_test {

void failAllocationAfter(int n, bool sticky) {
  gSticky = sticky;
  // The target is absolute: after 5 requests, n = 1 stores 6, the number the next call gets.
  gFailAt = n == 0 ? 0 : gRequests.load() + n;
}
void disarmAllocator() { gFailAt = 0; }
std::int64_t liveAllocations() { return gLive; }
std::int64_t allocationRequests() { return gRequests; }
void resetAllocationCounts() { gRequests = 0; gFailAt = 0; }

}  // namespace voks_test

extern "C" {

__attribute__((visibility("default"))) void* vokMalloc(std::int32_t size) {
  const std::int64_t request = ++gRequests;
  const std::int64_t failAt = gFailAt;
  if (failAt != 0 && (request == failAt || (gSticky && request > failAt))) return nullptr;
  if (size < 0) return nullptr;
  // A zero size still yields a distinct block that counts as live.
  void* block = std::malloc(size == 0 ? 1 : static_cast<std::size_t>(size));
  if (block != nullptr) ++gLive;
  return block;
}

__attribute__((visibility("default"))) void vokFree(void* block) {
  if (block != nullptr) --gLive;
  std::free(block);
}
}
