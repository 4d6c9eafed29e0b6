// The features come from cpuid, and the operating system's saving of the
// wider registers from the extended control register XCR0 (readable when
// the operating system has enabled xgetbv).
#include "frame/cpu_features.hpp"

#include <cpuid.h>

namespace voks {
namespace {

struct Registers {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
};

Registers cpuidLeaf(unsigned leaf, unsigned subleaf) {
  Registers r;
  if (__get_cpuid_count(leaf, subleaf, &r.eax, &r.ebx, &r.ecx, &r.edx) == 0) return {};
  return r;
}

std::uint64_t extendedControlRegister0() {
  std::uint32_t low = 0, high = 0;
  asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0u));
  return (std::uint64_t{high} << 32) | low;
}

bool bit(unsigned word, unsigned index) { return ((word >> index) & 1u) != 0; }

// XCR0: x87, SSE and AVX state for the 256-bit registers; with the mask,
// upper-256 and high-16 state too for the 512-bit ones.
constexpr std::uint64_t kYmmState = 0x06, kZmmState = 0xE6;

CpuFeatures readFeatures() {
  const Registers basic = cpuidLeaf(1, 0);
  const Registers extended = cpuidLeaf(7, 0);
  std::uint32_t features = 0;
  const auto add = [&features](bool present, CpuFeatures::Feature feature) {
    if (present) features |= feature;
  };
  add(bit(basic.ecx, 9), CpuFeatures::ssse3);
  add(bit(extended.ebx, 5), CpuFeatures::avx2);
  add(bit(extended.ecx, 8), CpuFeatures::gfni);
  add(bit(extended.ebx, 16), CpuFeatures::avx512f);
  add(bit(extended.ebx, 30), CpuFeatures::avx512bw);
  add(bit(extended.ebx, 31), CpuFeatures::avx512vl);
  add(bit(extended.ecx, 1), CpuFeatures::avx512vbmi);
  const bool osXsave = bit(basic.ecx, 27), avx = bit(basic.ecx, 28);
  if (osXsave && avx) {
    const std::uint64_t state = extendedControlRegister0();
    add((state & kYmmState) == kYmmState, CpuFeatures::osSavesYmm);
    add((state & kZmmState) == kZmmState, CpuFeatures::osSavesZmm);
  }
  return features;
}

}  // namespace

CpuFeatures cpuFeatures() {
  static const CpuFeatures features = readFeatures();
  return features;
}

}  // namespace voks
