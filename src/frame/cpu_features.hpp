// The CPU features that the vector kernels use, as a set, and the one place
// that asks the CPU for them.
#pragma once

#include <cstdint>

namespace voks {

// A set of features: instruction sets, and the operating system's saving of
// the wider registers (without it a program must not touch them, whatever
// the CPU runs).
class CpuFeatures {
 public:
  enum Feature : std::uint32_t {
    ssse3 = 1u << 0,
    avx2 = 1u << 1,
    gfni = 1u << 2,
    avx512f = 1u << 3,
    avx512bw = 1u << 4,
    avx512vl = 1u << 5,
    avx512vbmi = 1u << 6,
    osSavesYmm = 1u << 7,  // the 256-bit registers
    osSavesZmm = 1u << 8,  // the 512-bit registers and the mask registers
  };

  constexpr CpuFeatures() = default;
  constexpr CpuFeatures(std::uint32_t features) : bits_(features) {}  // from Feature values joined by |, implicitly

  constexpr bool includes(CpuFeatures other) const { return (bits_ & other.bits_) == other.bits_; }
  constexpr CpuFeatures operator&(CpuFeatures other) const { return bits_ & other.bits_; }
  constexpr bool operator==(const CpuFeatures&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

// This CPU's features, read once.
CpuFeatures cpuFeatures();

}  // namespace voks
