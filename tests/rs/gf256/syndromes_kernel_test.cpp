// The block syndrome kernel at every level this CPU runs, against Horner's
// rule done by hand: word lengths around the block size, root counts around
// the group size, every destination alignment, guard bytes around the
// destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "composite_reference.hpp"
#include "rs/gf256/composite_kernels.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Size in bytes of the whole 16-byte groups for count roots, so buffers sized by it also have room
// for the unused lanes of a last partial group.
std::size_t touched(std::int32_t count) { return 16 * static_cast<std::size_t>(voks::compositeGroups(count)); }

// Multiplies by z e times starting from 1, so e = 0 gives 1 even when z is 0.
std::uint8_t powerSlow(std::uint8_t z, int e) {
  std::uint8_t power = 1;
  for (int i = 0; i < e; ++i) power = voks_test::compositeMulSlow(power, z);
  return power;
}

TEST(CompositeSyndromes, GivesTheWordsValueAtEveryRootOfTheTouchedGroups) {
  // The fixed seed makes runs repeatable; the generator runs on across levels, so each level gets
  // different words and roots.
  std::mt19937 rng(16);
  for (const voks::CpuLevel level : {voks::CpuLevel::scalar, voks::CpuLevel::ssse3}) {
    if (!voks::cpuSupports(level)) continue;
    const voks::CompositeKernels& kernels = voks::compositeKernelsAt(level);
    for (const std::int32_t n : {1, 2, 15, 16, 17, 33, 255}) {
      for (const std::int32_t count : {0, 1, 15, 16, 17, 255, 256}) {
        SCOPED_TRACE(::testing::Message() << "level " << static_cast<int>(level) << " n " << n << " roots " << count);
        alignas(16) std::uint8_t received[256] = {};
        for (std::int32_t i = 0; i < n; ++i) received[i] = static_cast<std::uint8_t>(rng());
        // Lanes past count keep the point 0, and their multipliers and forms below are derived
        // from that 0 too.
        Bytes points(touched(count), 0);
        for (std::int32_t j = 0; j < count; ++j) points[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(rng());
        alignas(16) std::uint8_t blockMultipliers[256];
        // The 16th power of a point carries a Horner value across one 16-byte block.
        for (std::size_t j = 0; j < points.size(); ++j) blockMultipliers[j] = powerSlow(points[j], 16);
        alignas(16) std::uint8_t forms[1024];
        const Bytes slowForms = voks_test::multiplierFormsSlow(points);
        std::copy(slowForms.begin(), slowForms.end(), forms);
        for (std::size_t offset = 0; offset < 16; ++offset) {
          // 16 guard bytes lie in front, plus offset; behind the groups 48 - offset remain, 33 at
          // offset 15.
          Bytes destination(touched(count) + 64, 0xA5);
          kernels.compositeSyndromes(destination.data() + 16 + offset, received, n, blockMultipliers, forms, count);
          Bytes expected(destination.size(), 0xA5);
          // Runs over the padded points, not just count, so the spare lanes must hold the word's
          // value at 0.
          for (std::size_t j = 0; j < points.size(); ++j)
            expected[16 + offset + j] = voks_test::evaluateSlow(received, static_cast<std::size_t>(n), points[j]);
          ASSERT_EQ(destination, expected) << "offset " << offset;
        }
      }
    }
  }
}

}  // namespace
