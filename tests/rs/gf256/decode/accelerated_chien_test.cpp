// The vector decoder's Chien search against a brute-force search over the
// code's positions in composite arithmetic: the formulas of degrees 1 to 4
// and the power sums above, on locators with distinct roots inside the code,
// with a root outside it, with a double root or a root at 0, and random
// ones, for rows whose alpha is 2, 3 and 9 and on full and shortened codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "rs/gf256/composite_reference.hpp"
#include "poly/poly_object.hpp"
#include "rs/gf256/decode/rs_accelerated_chien.hpp"
#include "rs/rs_code.hpp"
#include "support/fields.hpp"

namespace {

using voks_test::Bytes;
using voks_test::compositeMulSlow;

// The exponents e < n, falling, at whose inverse locator beta^-e the
// composite locator vanishes.
Bytes bruteForceRoots(const RSDecodeContext_8u& rs, const Bytes& locator) {
  Bytes roots;
  const std::uint8_t* exp = rs.compositeExp;
  for (int e = rs.n - 1; e >= 0; --e)
    if (voks_test::evaluateSlow(locator.data(), locator.size(), exp[(255 - e) % 255]) == 0)
      roots.push_back(static_cast<std::uint8_t>(e));
  return roots;
}

Bytes searchRoots(const GFContext_8u* field, const RSDecodeContext_8u& rs, Bytes locator) {
  const auto size = static_cast<std::int32_t>(locator.size());
  const PolyGF_8u p = voks::polyView(field, locator.data(), size, size - 1);
  Bytes roots(locator.size());
  roots.resize(static_cast<std::size_t>(voks::rsAcceleratedChienSearch(roots.data(), p, rs)));
  return roots;
}

// c times the product of (1 + X x) over the locators X = beta^e.
Bytes locatorOf(const RSDecodeContext_8u& rs, const std::vector<int>& exponents, std::uint8_t c) {
  Bytes p{c};
  for (const int e : exponents) {
    const std::uint8_t x = rs.compositeExp[e];
    p.push_back(0);
    for (std::size_t i = p.size() - 1; i > 0; --i) p[i] ^= compositeMulSlow(p[i - 1], x);
  }
  return p;
}

class LocatorRoots : public ::testing::Test {
 protected:
  int below(int bound) { return static_cast<int>(rng_() % static_cast<unsigned>(bound)); }
  std::uint8_t nonZero() { return static_cast<std::uint8_t>(1 + below(255)); }
  // degree distinct exponents below 255
  std::vector<int> distinctExponents(int degree) {
    std::vector<int> all(255);
    std::iota(all.begin(), all.end(), 0);
    std::shuffle(all.begin(), all.end(), rng_);
    return {all.begin(), all.begin() + degree};
  }

  // Whatever the locator, the search lists all its roots inside the code
  // when it has degree many, and fewer otherwise (the formulas then none).
  void expectSearchAgrees(const voks_test::Field& gf, const RSDecodeContext_8u& rs, const Bytes& locator) {
    const Bytes truth = bruteForceRoots(rs, locator);
    const Bytes found = searchRoots(gf.get(), rs, locator);
    const auto degree = locator.size() - 1;
    if (truth.size() == degree || degree > 4) {
      EXPECT_EQ(found, truth) << "degree " << degree;
    } else {
      EXPECT_LT(found.size(), degree);
    }
  }

 private:
  std::mt19937 rng_{4};
};

TEST_F(LocatorRoots, TheSearchFindsExactlyTheRootsInsideTheCode) {
  for (const std::uint32_t mask : {0x11Du, 0x11Bu, 0x17Bu}) {
    const voks_test::Field gf(mask);
    for (const int n : {255, 100, 32, 9}) {
      voks_test::Code code(gf, n, n - 8, 1);
      const RSDecodeContext_8u& rs = *code.decoder();
      SCOPED_TRACE(::testing::Message() << "mask " << mask << " n " << n);
      for (int degree = 1; degree <= 8; ++degree)
        for (int trial = 0; trial < 300; ++trial) {
          std::vector<int> exponents = distinctExponents(degree);
          if (trial % 2 == 0)  // all inside the code, as decoding meets them
            for (int& e : exponents) e %= n;
          std::sort(exponents.begin(), exponents.end());
          exponents.erase(std::unique(exponents.begin(), exponents.end()), exponents.end());
          if (trial % 5 == 1 && degree > 1) exponents.back() = exponents.front();  // a double root
          Bytes locator = locatorOf(rs, exponents, nonZero());
          if (trial % 7 == 3) locator.insert(locator.begin(), 0);  // a root at 0
          if (trial % 11 == 5)
            for (auto& c : locator) c = static_cast<std::uint8_t>(below(256));
          if (locator.back() == 0) locator.back() = 1;
          expectSearchAgrees(gf, rs, locator);
        }
    }
  }
}

// The formulas' special shapes: a cubic X^3 + a X^2 + b X + c with
// a^2 = b, whose roots are a plus the cube roots of a b + c, and quartics
// whose roots sum to 0, whose reversal has no cubic term.
TEST_F(LocatorRoots, TheFormulasSolveTheirSpecialShapes) {
  const voks_test::Field gf(0x11D);
  voks_test::Code code(gf, 255, 247, 1);
  const RSDecodeContext_8u& rs = *code.decoder();
  const std::uint8_t* exp = rs.compositeExp;
  for (int trial = 0; trial < 2000; ++trial) {
    const std::uint8_t a = static_cast<std::uint8_t>(below(256));
    const int l = below(255);
    std::vector<int> cubic;
    for (const int k : {0, 85, 170}) cubic.push_back(rs.compositeLog[exp[(l + k) % 255] ^ a]);
    if (std::find(cubic.begin(), cubic.end(), 0xFF) == cubic.end()) expectSearchAgrees(gf, rs, locatorOf(rs, cubic, nonZero()));
    std::vector<int> quartic = distinctExponents(3);
    const std::uint8_t last = exp[quartic[0]] ^ exp[quartic[1]] ^ exp[quartic[2]];
    if (last == 0) continue;
    quartic.push_back(rs.compositeLog[last]);
    expectSearchAgrees(gf, rs, locatorOf(rs, quartic, nonZero()));
  }
}

}  // namespace
