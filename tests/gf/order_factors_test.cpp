/*
 * Checks the table of group-order factors, one row per j from 1 to 32, for the orders 2^j - 1.
 * Each row is rebuilt by trial division and compared entry by entry; known rows, row lengths and
 * indices without a row are then checked separately.
 */
#include "gf/order_factors.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

bool isPrime(std::uint64_t v) {
  if (v < 2) return false;
  for (std::uint64_t d = 2; d * d <= v; ++d)
    if (v % d == 0) return false;
  return true;
}

// The distinct primes dividing v, smallest first, by trial division.
std::vector<std::uint64_t> primeFactors(std::uint64_t v) {
  // v shrinks as primes are divided out, which also lowers the loop bound. For 255, 3 and 5 are
  // removed, leaving 17; since 6 * 6 > 17 the loop stops and the rest is added as the last prime.
  std::vector<std::uint64_t> primes;
  for (std::uint64_t d = 2; d * d <= v; ++d) {
    if (v % d != 0) continue;
    primes.push_back(d);
    while (v % d == 0) v /= d;
  }
  if (v > 1) primes.push_back(v);
  return primes;
}

TEST(OrderFactors, EveryRowListsOneThePrimesBelowTheOrderAndTheOrder) {
  for (int j = 1; j <= 32; ++j) {
    SCOPED_TRACE(j);
    // The 64-bit one keeps the shift by 32 defined.
    const std::uint64_t order = (std::uint64_t{1} << j) - 1;
    std::vector<std::uint64_t> expected{1};
    // A prime order is its own only factor and would be listed twice: j = 3 gives 1, 7 and not 1,
    // 7, 7.
    for (std::uint64_t p : primeFactors(order))
      if (p < order) expected.push_back(p);
    expected.push_back(order);

    const std::uint32_t* row = voks::gfOrderFactorRow(j);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(voks::gfOrderFactorCount(j), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(row[i], expected[i]) << "entry " << i;
    for (std::size_t i = 1; i + 1 < expected.size(); ++i) EXPECT_TRUE(isPrime(row[i]));
  }
}

TEST(OrderFactors, KnownRows) {
  const std::vector<std::uint32_t> row8{1, 3, 5, 17, 255};
  const std::vector<std::uint32_t> row20{1, 3, 5, 11, 31, 41, 1048575};
  const std::vector<std::uint32_t> row32{1, 3, 5, 17, 257, 65537, 4294967295u};
  for (auto [j, row] : {std::pair{8, row8}, std::pair{20, row20}, std::pair{32, row32}}) {
    ASSERT_EQ(voks::gfOrderFactorCount(j), row.size());
    EXPECT_EQ(std::vector<std::uint32_t>(voks::gfOrderFactorRow(j), voks::gfOrderFactorRow(j) + row.size()), row);
  }
  // For j = 1 the order is 1, so the row is 1, 1.
  EXPECT_EQ(voks::gfOrderFactorCount(1), 2u);
  EXPECT_EQ(voks::gfOrderFactorRow(1)[1], 1u);
}

TEST(OrderFactors, RowLengthsSpanTwoToEight) {
  // These orders are prime, so only 1 and the order remain; the orders in the next line have six
  // distinct primes each.
  for (int j : {13, 17, 19, 31}) EXPECT_EQ(voks::gfOrderFactorCount(j), 2u) << j;
  for (int j : {24, 28, 30}) EXPECT_EQ(voks::gfOrderFactorCount(j), 8u) << j;
}

TEST(OrderFactors, NoRowOutsideOneToThirtyTwo) {
  for (int j : {-1, 0, 33, 64}) {
    EXPECT_EQ(voks::gfOrderFactorRow(j), nullptr);
    EXPECT_EQ(voks::gfOrderFactorCount(j), 0u);
  }
}

}  // namespace
