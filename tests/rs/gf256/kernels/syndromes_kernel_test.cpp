// The block and word syndrome, power-sum, zero-mask and geometric-sequence
// kernels at every level, against composite arithmetic done by hand: lengths
// around the group size, every destination alignment, guard bytes around
// the destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "rs/gf256/composite_reference.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "rs/gf256/field/root_cosets.hpp"
#include "support/cpu_levels.hpp"
#include "support/fields.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::size_t touched(std::int32_t count) { return 16 * static_cast<std::size_t>(voks::compositeGroups(count)); }

std::uint8_t powerSlow(std::uint8_t z, int e) { return voks_test::compositePowerSlow(z, e); }

class CompositeKernelLevel : public voks_test::LevelTest {
 protected:
  const voks::CompositeKernels& kernels() const { return voks::compositeKernelsAt(level()); }
};

// One suite for each kernel, each run at every level.
using CompositeSyndromes = CompositeKernelLevel;
using CompositeWordSyndromes = CompositeKernelLevel;
using CompositeCosetSyndromes = CompositeKernelLevel;
using CompositePowerSums = CompositeKernelLevel;
using CompositeZeroMasks = CompositeKernelLevel;
using CompositeGeometricLanes = CompositeKernelLevel;

TEST_P(CompositeSyndromes, GivesTheWordsValueAtEveryRootAndZeroPastThem) {
  std::mt19937 rng(16);
  for (const std::int32_t n : {1, 2, 15, 16, 17, 33, 255}) {
    for (const std::int32_t count : {0, 1, 4, 8, 15, 16, 17, 40, 96, 255, 256}) {
      SCOPED_TRACE(::testing::Message() << "n " << n << " roots " << count);
      alignas(16) std::uint8_t received[256] = {};
      for (std::int32_t i = 0; i < n; ++i) received[i] = static_cast<std::uint8_t>(rng());
      Bytes points(touched(count), 0);
      for (std::int32_t j = 0; j < count; ++j) points[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(rng());
      alignas(16) std::uint8_t blockMultipliers[256];
      for (std::size_t j = 0; j < points.size(); ++j) blockMultipliers[j] = powerSlow(points[j], 16);
      alignas(16) std::uint8_t forms[1024];
      const Bytes slowForms = voks_test::multiplierFormsSlow(points);
      std::copy(slowForms.begin(), slowForms.end(), forms);
      for (std::size_t offset = 0; offset < 16; ++offset) {
        Bytes destination(touched(count) + 64, 0xA5);
        kernels().compositeSyndromes(destination.data() + 16 + offset, received, n, blockMultipliers, forms, count);
        Bytes expected(destination.size(), 0xA5);
        for (std::size_t j = 0; j < static_cast<std::size_t>(std::max(count, 0)); ++j)
          expected[16 + offset + j] = voks_test::evaluateSlow(received, static_cast<std::size_t>(n), points[j]);
        std::fill(expected.begin() + 16 + static_cast<std::ptrdiff_t>(offset) + std::max(count, 0),
                  expected.begin() + 16 + static_cast<std::ptrdiff_t>(offset + points.size()), 0);
        ASSERT_EQ(destination, expected) << "offset " << offset;
      }
    }
  }
}

// What a word syndromes kernel leaves in a destination of size bytes (0xA5
// guards) written from 16 + offset on: the word (highest power first, field
// bytes taken to the composite representation by the nibble images) at the
// image of each root, then zeros to the end of the groups that count
// touches.
Bytes wordSyndromesSlow(std::size_t size, std::size_t offset, const std::uint8_t* word, std::int32_t n,
                        const std::uint8_t* images, const std::uint8_t* roots, std::int32_t count) {
  const auto phi = [&](std::uint8_t c) { return static_cast<std::uint8_t>(images[c & 15] ^ images[16 + (c >> 4)]); };
  Bytes expected(size, 0xA5);
  std::fill(expected.begin() + 16 + static_cast<std::ptrdiff_t>(offset),
            expected.begin() + 16 + static_cast<std::ptrdiff_t>(offset + touched(count)), 0);
  for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
    std::uint8_t value = 0;
    const std::uint8_t point = phi(roots[j]);
    for (std::int32_t i = 0; i < n; ++i) value = voks_test::compositeMulSlow(value, point) ^ phi(word[i]);
    expected[16 + offset + j] = value;
  }
  return expected;
}

// The word as a codeword lies (highest power first, field bytes taken to
// the composite representation by a catalogue row's nibble images) at the
// image of each root, zero for the rest of the groups; the word ends where
// its allocation ends and starts at any alignment.
TEST_P(CompositeWordSyndromes, GivesTheWordsValueAtEveryRootAndZeroPastThem) {
  std::mt19937 rng(18);
  const voks::Gf256CatalogRow& row = *voks::gf256FindCatalogRow(0x12B);
  alignas(16) std::uint8_t images[32];
  std::copy(row.nibbleImages, row.nibbleImages + 32, images);
  for (const std::int32_t n : {1, 2, 15, 16, 17, 33, 128, 204, 255}) {
    for (const std::int32_t count : {1, 2, 3, 4, 5, 8, 9, 15, 16, 17, 32, 33, 64, 65, 128, 129, 255}) {
      SCOPED_TRACE(::testing::Message() << "n " << n << " roots " << count);
      alignas(16) std::uint8_t roots[256];
      for (auto& r : roots) r = static_cast<std::uint8_t>(rng());
      roots[0] = n % 3 == 0 ? 0 : roots[0];
      for (const std::size_t offset : {0u, 1u, 7u, 15u}) {
        Bytes storage(offset + static_cast<std::size_t>(n));
        for (auto& b : storage) b = static_cast<std::uint8_t>(rng());
        const std::uint8_t* word = storage.data() + offset;
        Bytes destination(touched(count) + 32, 0xA5);
        kernels().compositeWordSyndromes(destination.data() + 16 + offset, word, n, images, roots, count);
        ASSERT_EQ(destination, wordSyndromesSlow(destination.size(), offset, word, n, images, roots, count))
            << "offset " << offset;
      }
    }
  }
}

// The word syndromes through the roots' cosets, at the consecutive powers
// of alpha that codes take: from alpha (16 cosets for 32 roots), from 1
// (the coset of x + 1), from alpha^112 (more than 16 cosets), and spans
// through the cosets of degree 2 and 4 (alpha^85, alpha^17, alpha^51).
TEST_P(CompositeCosetSyndromes, GivesTheWordsValueAtEveryRootAndZeroPastThem) {
  struct Case {
    std::uint32_t mask;
    int firstPower;
    std::int32_t count;
    int cosets;
  };
  std::mt19937 rng(19);
  for (const Case& c : {Case{0x11D, 1, 32, 16}, Case{0x11D, 0, 32, 17}, Case{0x12B, 112, 32, 27},
                        Case{0x11D, 0, 16, 9}, Case{0x187, 80, 8, 7}, Case{0x1F5, 15, 5, 5},
                        Case{0x11D, 48, 4, 4}, Case{0x169, 254, 1, 1}, Case{0x11B, 1, 2, 1}}) {
    const voks_test::Field field(c.mask);
    const voks::Gf256CatalogRow& row = *voks::gf256FindCatalogRow(c.mask);
    alignas(16) std::uint8_t images[32];
    std::copy(row.nibbleImages, row.nibbleImages + 32, images);
    alignas(16) std::uint8_t roots[32] = {};
    for (std::int32_t j = 0; j < c.count; ++j) roots[j] = field.exp(c.firstPower + j);
    std::uint8_t cosets[voks::kRootCosetBytes];
    voks::buildRootCosets(cosets, *field.get(), row.nibbleImages, roots, c.count);
    ASSERT_EQ(cosets[voks::kCosetCountAt], c.cosets) << "mask " << c.mask << " from " << c.firstPower;
    for (const std::int32_t n : {1, 2, 8, 15, 63, 64, 65, 128, 129, 204, 255}) {
      SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " from " << c.firstPower << " n " << n);
      for (const std::size_t offset : {0u, 1u, 7u, 15u}) {
        Bytes storage(offset + static_cast<std::size_t>(n));
        for (auto& b : storage) b = static_cast<std::uint8_t>(rng());
        const std::uint8_t* word = storage.data() + offset;
        Bytes destination(touched(c.count) + 32, 0xA5);
        kernels().compositeCosetSyndromes(destination.data() + 16 + offset, word, n, images, roots, c.count, cosets);
        ASSERT_EQ(destination, wordSyndromesSlow(destination.size(), offset, word, n, images, roots, c.count))
            << "offset " << offset;
      }
    }
  }
}

// dst[16 g + l] += sum over t of initial[t][l] steps[t]^g, on top of what
// dst held.
TEST_P(CompositePowerSums, AddsEveryTermAtEveryGroupOfExponents) {
  std::mt19937 rng(17);
  for (const std::int32_t groups : {1, 2, 16}) {
    for (const std::int32_t terms : {0, 1, 6, 15, 16, 17, 255}) {
      SCOPED_TRACE(::testing::Message() << "groups " << groups << " terms " << terms);
      alignas(16) std::uint8_t initial[16 * 255];
      for (auto& b : initial) b = static_cast<std::uint8_t>(rng());
      Bytes steps(255);
      for (auto& b : steps) b = static_cast<std::uint8_t>(rng());
      const Bytes before = [&] {
        Bytes b(16 * static_cast<std::size_t>(groups));
        for (auto& x : b) x = static_cast<std::uint8_t>(rng());
        return b;
      }();
      Bytes expected(before.size() + 64, 0xA5);
      for (std::size_t i = 0; i < before.size(); ++i) {
        std::uint8_t sum = before[i];
        for (std::int32_t t = 0; t < terms; ++t)
          sum ^= voks_test::compositeMulSlow(initial[16 * t + static_cast<std::int32_t>(i % 16)],
                                             powerSlow(steps[static_cast<std::size_t>(t)], static_cast<int>(i / 16)));
        expected[16 + i] = sum;
      }
      for (std::size_t offset = 0; offset < 16; offset += 5) {
        Bytes destination(before.size() + 64, 0xA5);
        std::copy(before.begin(), before.end(), destination.begin() + 16 + static_cast<std::ptrdiff_t>(offset));
        kernels().compositePowerSums(destination.data() + 16 + offset, groups, initial, steps.data(), terms);
        Bytes shifted(expected.size(), 0xA5);
        std::copy(expected.begin() + 16, expected.begin() + 16 + static_cast<std::ptrdiff_t>(before.size()),
                  shifted.begin() + 16 + static_cast<std::ptrdiff_t>(offset));
        ASSERT_EQ(destination, shifted) << "offset " << offset;
      }
    }
  }
}

// Bit l of masks[g] for each zero byte 16 g + l of the touched groups,
// every other mask entry left alone, from any alignment of the values.
TEST_P(CompositeZeroMasks, MarksEveryZeroByteOfTheTouchedGroups) {
  std::mt19937 rng(18);
  for (const std::int32_t count : {0, 1, 16, 17, 255, 256}) {
    for (std::size_t offset = 0; offset < 16; offset += 3) {
      Bytes values(touched(count) + 32);
      for (auto& b : values) b = rng() % 3 == 0 ? 0 : static_cast<std::uint8_t>(rng());
      std::vector<std::uint16_t> masks(values.size() / 16 + 1, 0xA5A5), expected = masks;
      for (std::size_t i = 0; i < touched(count); ++i) {
        if (i % 16 == 0) expected[i / 16] = 0;
        if (values[offset + i] == 0) expected[i / 16] = static_cast<std::uint16_t>(expected[i / 16] | 1u << (i % 16));
      }
      kernels().compositeZeroMasks(masks.data(), values.data() + offset, count);
      ASSERT_EQ(masks, expected) << "count " << count << " offset " << offset;
    }
  }
}

// lanes[16 t + l] = scalars[t] R_l^(t+1), whatever the lanes held.
TEST_P(CompositeGeometricLanes, GivesEachTermItsScalarTimesThePowersOfTheRatio) {
  std::mt19937 rng(19);
  Bytes ratios(16);
  for (auto& r : ratios) r = static_cast<std::uint8_t>(rng());
  ratios[3] = 0;
  ratios[4] = 1;
  alignas(16) std::uint8_t forms[64];
  const Bytes slowForms = voks_test::multiplierFormsSlow(ratios);
  std::copy(slowForms.begin(), slowForms.end(), forms);
  Bytes scalars(255);
  for (auto& c : scalars) c = static_cast<std::uint8_t>(rng());
  scalars[1] = 0;
  for (const std::int32_t terms : {1, 2, 17, 255}) {
    alignas(16) std::uint8_t lanes[16 * 256];
    std::fill(std::begin(lanes), std::end(lanes), std::uint8_t{0xA5});
    kernels().compositeGeometricLanes(lanes, scalars.data(), terms, forms);
    for (std::int32_t t = 0; t < terms; ++t)
      for (std::size_t l = 0; l < 16; ++l)
        ASSERT_EQ(lanes[16 * t + static_cast<std::int32_t>(l)],
                  voks_test::compositeMulSlow(scalars[static_cast<std::size_t>(t)], powerSlow(ratios[l], t + 1)))
            << "term " << t << " lane " << l;
    EXPECT_EQ(lanes[16 * terms], 0xA5);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CompositeSyndromes, ::testing::ValuesIn(voks::kCpuLevels), voks_test::levelName);
INSTANTIATE_TEST_SUITE_P(Levels, CompositeWordSyndromes, ::testing::ValuesIn(voks::kCpuLevels), voks_test::levelName);
INSTANTIATE_TEST_SUITE_P(Levels, CompositeCosetSyndromes, ::testing::ValuesIn(voks::kCpuLevels), voks_test::levelName);
INSTANTIATE_TEST_SUITE_P(Levels, CompositePowerSums, ::testing::ValuesIn(voks::kCpuLevels), voks_test::levelName);
INSTANTIATE_TEST_SUITE_P(Levels, CompositeZeroMasks, ::testing::ValuesIn(voks::kCpuLevels), voks_test::levelName);
INSTANTIATE_TEST_SUITE_P(Levels, CompositeGeometricLanes, ::testing::ValuesIn(voks::kCpuLevels), voks_test::levelName);

}  // namespace
