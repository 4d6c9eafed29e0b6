// Bytes 16..255 written through the live reference into polynomials over
// GF(16). The operations that multiply coefficients refuse them before
// touching the field's tables (the sanitizer build would catch a look-up
// past their end); those that only move or add bytes carry them through.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Field;
using voks_test::Poly;

using Coeffs = std::vector<std::uint8_t>;

class PolyForeignBytes : public ::testing::Test {
 protected:
  // Every operation that multiplies, once with p as the first input and once
  // as the second where there is one.
  std::vector<std::pair<const char*, std::function<VokResult()>>> multiplyingCalls(const Poly& p) {
    return {
        {"mul first", [&] { return voksPolyGFMul_8u(p, good, dst); }},
        {"mul second", [&] { return voksPolyGFMul_8u(good, p, dst); }},
        {"value", [&] { return voksPolyGFValue_8u(p, 3, &value); }},
        {"div dividend", [&] { return voksPolyGFDiv_8u(p, good, q, r); }},
        {"div divisor", [&] { return voksPolyGFDiv_8u(longGood, p, q, r); }},
        {"mod dividend", [&] { return voksPolyGFMod_8u(p, good, r); }},
        {"mod divisor", [&] { return voksPolyGFMod_8u(longGood, p, r); }},
        {"gcd first", [&] { return voksPolyGFGCD_8u(p, good, dst); }},
        {"gcd second", [&] { return voksPolyGFGCD_8u(good, p, dst); }},
        {"roots", [&] { return voksPolyGFRoots_8u(p, roots.data(), &count); }},
    };
  }

  std::vector<std::uint8_t> outputs() const {
    std::vector<std::uint8_t> all = dst.bytes();
    all.insert(all.end(), q.bytes().begin(), q.bytes().end());
    all.insert(all.end(), r.bytes().begin(), r.bytes().end());
    all.insert(all.end(), roots.begin(), roots.end());
    all.push_back(value);
    all.push_back(static_cast<std::uint8_t>(count));
    return all;
  }

  Field gf16{0x13};
  Poly good{gf16, 6, {1, 1}};
  Poly longGood{gf16, 6, {1, 2, 3, 4, 5, 6}};
  Poly dst{gf16, 16};
  Poly q{gf16, 16};
  Poly r{gf16, 16};
  std::array<std::uint8_t, 16> roots{};
  std::uint8_t value = 0xEE;
  std::int32_t count = -1;
};

TEST_F(PolyForeignBytes, MultiplyingOperationsRefuseThemAndWriteNothing) {
  for (int byte = 16; byte <= 255; ++byte)
    for (std::size_t position : {0u, 1u, 3u}) {
      Coeffs coeffs{1, 2, 3, 4};
      coeffs[position] = static_cast<std::uint8_t>(byte);
      Poly p(gf16, 6);
      p.setRaw(coeffs);
      const auto before = outputs();
      for (const auto& [what, call] : multiplyingCalls(p)) {
        ASSERT_EQ(call(), vokErrOutOfRange) << what << " byte " << byte << " at " << position;
        ASSERT_EQ(outputs(), before) << what << " byte " << byte << " at " << position;
      }
    }
}

// Only coefficients up to the stored degree count: a foreign byte left in a
// slot above it is never read.
TEST_F(PolyForeignBytes, SlotsAboveTheDegreeAreIgnored) {
  Poly p(gf16, 6);
  p.setRaw({1, 0, 1, 200, 255});
  ASSERT_EQ(voksPolyGFSetDegree_8u(2, p), vokOk);
  for (const auto& [what, call] : multiplyingCalls(p)) EXPECT_EQ(call(), vokOk) << what;
}

TEST_F(PolyForeignBytes, MovingOperationsCarryThemThrough) {
  Poly p(gf16, 6);
  p.setRaw({200, 17, 255, 16});
  struct Case {
    const char* what;
    std::function<VokResult()> call;
    Coeffs result;
  };
  const std::vector<Case> cases = {
      {"add", [&] { return voksPolyGFAdd_8u(p, good, dst); }, {201, 16, 255, 16}},
      {"sub", [&] { return voksPolyGFSub_8u(good, p, dst); }, {201, 16, 255, 16}},
      {"shift left", [&] { return voksPolyGFShlC_8u(p, 2, dst); }, {0, 0, 200, 17, 255, 16}},
      {"shift right", [&] { return voksPolyGFShrC_8u(p, 1, dst); }, {17, 255, 16}},
      {"derive", [&] { return voksPolyGFDerive_8u(p, dst); }, {17, 0, 16}},
      {"copy", [&] { return voksPolyGFCopy_8u(p, dst); }, {200, 17, 255, 16}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.call(), vokOk) << c.what;
    EXPECT_EQ(dst.coeffs(), c.result) << c.what;
  }
}

}  // namespace
