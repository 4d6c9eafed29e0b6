// What every fuzz target needs: the fuzzer's bytes read front to back, and
// a check that stops the run with a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace voks_fuzz {

// Reads the input front to back; zero once it runs out.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::int32_t word() {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
    return static_cast<std::int32_t>(w);
  }
  // A value 0..bound - 1 from one byte (bound <= 256), or two for larger bounds.
  int below(int bound) {
    const int raw = bound <= 256 ? byte() : byte() << 8 | byte();
    return raw % bound;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, pos_ = 0;
};

// A finding: name the broken check, then abort, so that libFuzzer saves the
// input.
inline void require(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "check failed at %s:%d\n", file, line);
  std::abort();
}

}  // namespace voks_fuzz
