#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "poly/schoolbook.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Coeffs;
using voks_test::Field;
using voks_test::Poly;
using voks_test::Schoolbook;

constexpr std::uint8_t kCanary = 0xC5;

// The roots through an array of exactly min(degree, q - 1) bytes, checking
// that the entries past the count keep their bytes.
std::vector<std::uint8_t> rootsOf(const Poly& p, int q) {
  const auto room = static_cast<std::size_t>(std::min(p.degree(), q - 1));
  const std::unique_ptr<std::uint8_t[]> roots(new std::uint8_t[room]);
  std::fill_n(roots.get(), room, kCanary);
  std::int32_t count = -1;
  EXPECT_EQ(voksPolyGFRoots_8u(p, roots.get(), &count), vokOk);
  EXPECT_GE(count, 0);
  EXPECT_LE(static_cast<std::size_t>(count), room);
  for (std::size_t i = static_cast<std::size_t>(count); i < room; ++i) EXPECT_EQ(roots[i], kCanary) << i;
  return {roots.get(), roots.get() + count};
}

std::vector<std::uint8_t> allNonZero(int q) {
  std::vector<std::uint8_t> all;
  for (int x = 1; x < q; ++x) all.push_back(static_cast<std::uint8_t>(x));
  return all;
}

TEST(PolyRoots, KnownAnswers) {
  const Field gf16(0x13), gf256(0x11D);
  Coeffs xToThe15PlusOne(16, 0), xToThe255PlusOne(256, 0);
  xToThe15PlusOne[0] = xToThe15PlusOne[15] = 1;
  xToThe255PlusOne[0] = xToThe255PlusOne[255] = 1;
  struct Case {
    const Field* field;
    Coeffs coeffs;
    std::vector<std::uint8_t> roots;
  };
  const std::vector<Case> cases = {
      {&gf16, {5}, {}},
      {&gf16, {0}, {}},
      {&gf16, {1, 0, 1}, {1}},  // (x + 1)^2: each root once
      {&gf16, {0, 1}, {}},      // zero is never tested
      {&gf16, {0, 1, 1}, {1}},
      {&gf16, {0, 0, 0}, {1, 2}},  // every element is a root; the stored degree bounds the count
      {&gf16, {1, 1, 0, 0}, {1}},
      {&gf16, xToThe15PlusOne, allNonZero(16)},
      {&gf256, xToThe255PlusOne, allNonZero(256)},
  };
  for (const Case& c : cases) {
    const Poly p(*c.field, 300, c.coeffs);
    EXPECT_EQ(rootsOf(p, c.field->q()), c.roots) << ::testing::PrintToString(c.coeffs);
  }
}

// A product of distinct linear factors, a factor x and a quadratic without
// roots has exactly the linear factors' roots, in increasing order.
TEST(PolyRoots, ProductsOfLinearFactorsGiveTheirRootsInOrder) {
  std::mt19937 rng(3);
  for (std::uint32_t generator : {0x13u, 0x11Du}) {
    const Field gf(generator);
    const Schoolbook ref(generator);
    Coeffs noRoots;  // a monic quadratic with no root in the field
    for (int c0 = 1; noRoots.empty(); ++c0) {
      const Coeffs candidate{static_cast<std::uint8_t>(c0), 1, 1};
      bool hasRoot = false;
      for (int x = 0; x < gf.q(); ++x) hasRoot = hasRoot || ref.value(candidate, static_cast<std::uint8_t>(x)) == 0;
      if (!hasRoot) noRoots = candidate;
    }
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<std::uint8_t> expected = allNonZero(gf.q());
      std::shuffle(expected.begin(), expected.end(), rng);
      expected.resize(1 + rng() % 10);
      std::sort(expected.begin(), expected.end());
      Coeffs f = ref.product(noRoots, {0, 1});
      for (std::uint8_t root : expected) f = ref.product(f, {root, 1});
      const Poly p(gf, 20, f);
      ASSERT_EQ(rootsOf(p, gf.q()), expected) << generator << " trial " << trial;
    }
  }
}

}  // namespace
