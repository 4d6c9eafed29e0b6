// Control of the test allocator that stands in for libvokcore's.
#pragma once

#include <cstdint>

namespace voks_test {

// From now on, the request numbered `n` (1 = the next one) fails, and so do
// all later ones when `sticky`; n = 0 disarms.
void failAllocationAfter(int n, bool sticky = false);
void disarmAllocator();

// Blocks obtained and not yet released.
std::int64_t liveAllocations();
// Requests made since the last reset.
std::int64_t allocationRequests();
void resetAllocationCounts();

// Arms the allocator for one scope and disarms it on the way out.
class FailingAllocation {
 public:
  explicit FailingAllocation(int n, bool sticky = false) { failAllocationAfter(n, sticky); }
  ~FailingAllocation() { disarmAllocator(); }
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
};

}  // namespace voks_test
