// The whole-group moves between the work areas against the byte-wise moves
// they stand for: every count from 0 to 64, so that the count ends inside a
// group, on its last byte and exactly at a boundary; bytes past the count
// in the source must not reach the result, and the result is zero past it
// to the end of its groups, with nothing written beyond them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "rs/gf256/decode/rs_accelerated_groups.hpp"

namespace {

constexpr std::int32_t kRoom = 96;
constexpr std::uint8_t kGuard = 0xA5;

struct Areas {
  alignas(16) std::array<std::uint8_t, kRoom> src;
  alignas(16) std::array<std::uint8_t, kRoom> dst;

  Areas() {
    std::iota(src.begin(), src.end(), std::uint8_t{1});  // no zero byte: every byte past the count must be cut
    dst.fill(kGuard);
  }
};

std::int32_t groupsFor(std::int32_t count) { return (count + 15) / 16; }

TEST(AcceleratedGroups, PlaceAfterFirstShiftsUpAndReturnsTheTopDegree) {
  for (const std::uint8_t first : {std::uint8_t{0}, std::uint8_t{1}})
    for (std::int32_t count = 0; count <= 64; ++count) {
      SCOPED_TRACE(testing::Message() << "count " << count << " first " << int{first});
      Areas a;
      if (count > 0) a.src[static_cast<std::size_t>(count - 1)] = 0;  // the top degree falls below count
      const std::int32_t top = voks::placeAfterFirst(a.dst.data(), first, a.src.data(), count);
      const std::int32_t written = 16 * groupsFor(count + 1);
      std::array<std::uint8_t, kRoom> expected;
      expected.fill(kGuard);
      std::fill(expected.begin(), expected.begin() + written, 0);
      expected[0] = first;
      std::copy(a.src.begin(), a.src.begin() + count, expected.begin() + 1);
      EXPECT_EQ(a.dst, expected);
      std::int32_t degree = count;
      while (degree > 0 && expected[static_cast<std::size_t>(degree)] == 0) --degree;
      EXPECT_EQ(top, degree);
    }
}

TEST(AcceleratedGroups, PlaceAfterDroppingFirstShiftsDown) {
  for (std::int32_t count = 1; count <= 64; ++count)
    for (const std::int32_t groups : {groupsFor(count - 1), groupsFor(count)}) {
      if (groups == 0) continue;
      SCOPED_TRACE(testing::Message() << "count " << count << " groups " << groups);
      Areas a;
      voks::placeAfterDroppingFirst(a.dst.data(), a.src.data(), count, groups);
      std::array<std::uint8_t, kRoom> expected;
      expected.fill(kGuard);
      std::fill(expected.begin(), expected.begin() + 16 * groups, 0);
      std::copy(a.src.begin() + 1, a.src.begin() + count, expected.begin());
      EXPECT_EQ(a.dst, expected);
    }
}

TEST(AcceleratedGroups, CopyAndOneWriteWholeGroupsOnly) {
  Areas a;
  voks::copyGroups(a.dst.data(), a.src.data(), 2);
  EXPECT_TRUE(std::equal(a.src.begin(), a.src.begin() + 32, a.dst.begin()));
  EXPECT_TRUE(std::all_of(a.dst.begin() + 32, a.dst.end(), [](std::uint8_t b) { return b == kGuard; }));
  voks::placeOne(a.dst.data());
  EXPECT_EQ(a.dst[0], 1);
  EXPECT_TRUE(std::all_of(a.dst.begin() + 1, a.dst.begin() + 16, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(a.dst[16], a.src[16]);
}

}  // namespace
