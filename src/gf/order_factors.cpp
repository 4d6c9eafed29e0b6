// The table is computed by the compiler: trial division of 2^j - 1.
#include "gf/order_factors.hpp"

#include <array>

namespace voks {
namespace {

// j = 24 fills a row: 1, then 3, 5, 7, 13, 17, 241, then 2^24 - 1.
constexpr int kMaxRowLength = 8;  // 1, at most six primes below 2^j - 1, 2^j - 1

// Slots from count on stay 0, so readers must stop at count and never divide by them.
struct OrderFactorRow {
  std::array<std::uint32_t, kMaxRowLength> entries{};
  std::uint64_t count = 0;
};

constexpr OrderFactorRow makeRow(int j) {
  const std::uint64_t order = (std::uint64_t{1} << j) - 1;
  OrderFactorRow row;
  row.entries[row.count++] = 1;
  std::uint64_t rest = order;
  // Dividing each found prime out completely means that only primes can divide rest later. For j =
  // 6, 63 yields 3 and leaves 7, which ends the loop as 4 * 4 > 7; the row becomes 1, 3, 7, 63.
  for (std::uint64_t p = 2; p * p <= rest; ++p) {
    if (rest % p != 0) continue;
    row.entries[row.count++] = static_cast<std::uint32_t>(p);
    while (rest % p == 0) rest /= p;
  }
  // A rest still equal to the order means the order is prime; skipping it here avoids listing it
  // twice.
  if (rest > 1 && rest < order) row.entries[row.count++] = static_cast<std::uint32_t>(rest);
  row.entries[row.count++] = static_cast<std::uint32_t>(order);
  return row;
}

constexpr std::array<OrderFactorRow, kOrderFactorMaxJ> makeTable() {
  std::array<OrderFactorRow, kOrderFactorMaxJ> table{};
  for (int j = kOrderFactorMinJ; j <= kOrderFactorMaxJ; ++j) table[static_cast<std::size_t>(j - 1)] = makeRow(j);
  return table;
}

constexpr std::array<OrderFactorRow, kOrderFactorMaxJ> gfOrderFactors = makeTable();

constexpr bool inTable(int j) { return j >= kOrderFactorMinJ && j <= kOrderFactorMaxJ; }

}  // namespace

const std::uint32_t* gfOrderFactorRow(int j) {
  return inTable(j) ? gfOrderFactors[static_cast<std::size_t>(j - 1)].entries.data() : nullptr;
}

std::uint64_t gfOrderFactorCount(int j) { return inTable(j) ? gfOrderFactors[static_cast<std::size_t>(j - 1)].count : 0; }

}  // namespace voks
