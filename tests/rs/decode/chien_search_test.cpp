// The Chien search against a brute-force search over the code's positions,
// for every linear locator of a small field (their roots are solved
// directly) and for random locators of higher degrees, on full-length and
// shortened codes; and the quadratic formula against the same search.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_chien_forney.hpp"
#include "rs/decode/rs_quadratic_roots.hpp"
#include "support/fields.hpp"

namespace {

using voks_test::Field;
using Bytes = std::vector<std::uint8_t>;

// The exponents e < n, falling, at whose inverse locator alpha^-e the
// locator vanishes, at most its degree of them.
Bytes bruteForceRoots(const Field& gf, const Bytes& locator, int n) {
  Bytes roots;
  for (int e = n - 1; e >= 0 && roots.size() + 1 < locator.size(); --e) {
    const std::uint8_t y = gf.exp((gf.q() - 1 - e) % (gf.q() - 1));
    std::uint8_t value = 0;
    for (auto it = locator.rbegin(); it != locator.rend(); ++it) value = gf.mul(value, y) ^ *it;
    if (value == 0) roots.push_back(static_cast<std::uint8_t>(e));
  }
  return roots;
}

Bytes chienRoots(const Field& gf, Bytes locator, int n) {
  const PolyGF_8u p = voks::polyView(gf, locator.data(), static_cast<std::int32_t>(locator.size()),
                                     static_cast<std::int32_t>(locator.size()) - 1);
  Bytes roots(locator.size());
  const voks::LogTables tables(*gf.get());
  roots.resize(static_cast<std::size_t>(voks::rsChienSearch(roots.data(), p, n, tables.domain())));
  return roots;
}

TEST(ChienSearch, FindsExactlyTheRootsInsideTheCode) {
  for (const std::uint32_t generator : {0x13u, 0x43u, 0x11Du}) {
    const Field gf(generator);
    std::mt19937 rng(generator);
    for (const int n : {gf.q() - 1, gf.q() / 2, 5}) {
      for (int l0 = 0; l0 < gf.q(); ++l0)
        for (int l1 = 1; l1 < gf.q(); l1 += generator == 0x11D ? 7 : 1) {
          const Bytes linear{static_cast<std::uint8_t>(l0), static_cast<std::uint8_t>(l1)};
          ASSERT_EQ(chienRoots(gf, linear, n), bruteForceRoots(gf, linear, n)) << l0 << " + " << l1 << " x, n " << n;
        }
      for (int degree = 2; degree <= 20 && degree < n; ++degree) {
        Bytes locator(static_cast<std::size_t>(degree) + 1);
        for (auto& c : locator) c = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(gf.q()));
        locator.back() = 1;
        ASSERT_EQ(chienRoots(gf, locator, n), bruteForceRoots(gf, locator, n)) << "degree " << degree << " n " << n;
      }
    }
  }
}

// Every locator of degree 2 over fields of odd and even m: the formula lists
// two roots exactly when the search finds two inside the code, and the same.
TEST(QuadraticRoots, AgreeWithTheSearchOnEveryLocator) {
  for (const std::uint32_t generator : {0xBu, 0x13u, 0x25u, 0x43u, 0x89u}) {
    const Field gf(generator);
    Bytes table(static_cast<std::size_t>(gf.q()));
    voks::rsFillQuadraticRoots(table.data(), *gf.get());
    for (const int n : {gf.q() - 1, gf.q() / 2, 3}) {
      const int stride = gf.q() > 32 ? 5 : 1;
      for (int l0 = 0; l0 < gf.q(); ++l0)
        for (int l1 = 0; l1 < gf.q(); l1 += stride)
          for (int l2 = 1; l2 < gf.q(); l2 += stride) {
            Bytes locator{static_cast<std::uint8_t>(l0), static_cast<std::uint8_t>(l1), static_cast<std::uint8_t>(l2)};
            const PolyGF_8u p = voks::polyView(gf, locator.data(), 3, 2);
            Bytes roots(2);
            const Bytes expected = bruteForceRoots(gf, locator, n);
            const std::int32_t found = voks::rsQuadraticRoots(roots.data(), p, n, table.data());
            ASSERT_EQ(found, expected.size() == 2 ? 2 : 0) << l0 << " " << l1 << " " << l2 << " n " << n;
            if (found == 2) {
              ASSERT_EQ(roots, expected) << l0 << " " << l1 << " " << l2 << " n " << n;
            }
          }
    }
  }
}

}  // namespace
