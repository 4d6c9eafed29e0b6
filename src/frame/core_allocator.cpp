// libvokcore: the heap allocator that libvoks borrows.
#include "frame/core_allocator.hpp"

#include <cstdlib>

#define VOKCORE_API __attribute__((visibility("default")))

extern "C" {

// At least `size` bytes aligned for any object, or null. A negative count is
// refused; a zero count still yields a unique block.
VOKCORE_API void* vokMalloc(std::int32_t size) {
  if (size < 0) return nullptr;
  return std::malloc(size == 0 ? 1 : static_cast<std::size_t>(size));
}

VOKCORE_API void vokFree(void* block) { std::free(block); }

}
