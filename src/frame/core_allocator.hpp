// The allocator of the companion library libvokcore. Only the irreducibility
// and primitivity tests use it, for their temporary polynomials.
#pragma once

#include <cstdint>

extern "C" {
void* vokMalloc(std::int32_t size);
void vokFree(void* block);
}
