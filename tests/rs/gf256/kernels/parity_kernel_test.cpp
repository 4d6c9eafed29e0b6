// The block parity kernels at every vector level against the shift register
// they replace, over every catalogued field: remainders of every size class
// (one to sixteen 16-byte chunks, partial ones), messages shorter than a
// block and not a multiple of one, and nothing written past the p parity
// bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "poly/poly_object.hpp"
#include "rs/kernels/rs_parity_register.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "rs/gf256/kernels/rs_accelerated_parity.hpp"
#include "support/cpu_levels.hpp"
#include "support/fields.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

using CompositeParity = voks_test::LevelTest;

// A monic polynomial of degree p with random lower coefficients: the
// kernels divide by any monic g, not only a code's generator.
Bytes randomMonic(std::int32_t p, std::mt19937& rng) {
  Bytes g(static_cast<std::size_t>(p) + 1);
  for (auto& c : g) c = static_cast<std::uint8_t>(rng());
  g.back() = 1;
  return g;
}

TEST_P(CompositeParity, EqualsTheShiftRegisterOnEveryFieldAndSize) {
  std::mt19937 rng(4);
  for (const voks::Gf256CatalogRow& row : voks::gf256Catalog) {
    const voks_test::Field field(row.generator);
    for (const std::int32_t p : {1, 2, 3, 15, 16, 17, 31, 32, 33, 48, 64, 65, 100, 128, 129, 200, 240, 241, 254}) {
      Bytes g = randomMonic(p, rng);
      const PolyGF_8u generator = voks::polyView(field, g.data(), p + 1, p);
      for (const std::int32_t k : {1, 15, 16, 17, 47, 255 - p}) {
        if (k < 1 || k + p > 255) continue;
        Bytes message(static_cast<std::size_t>(k));
        for (auto& b : message) b = static_cast<std::uint8_t>(rng());
        Bytes expected(static_cast<std::size_t>(p));
        voks::rsParityOf(expected.data(), message.data(), k, generator);
        SCOPED_TRACE(::testing::Message()
                     << "field 0x" << std::hex << row.generator << std::dec << " p " << p << " k " << k);
        Bytes parity(static_cast<std::size_t>(p) + 32, 0xA5);
        voks::rsAcceleratedParityOf(parity.data(), message.data(), k, generator, row.nibbleImages, level());
        ASSERT_EQ(Bytes(parity.begin(), parity.begin() + p), expected);
        ASSERT_EQ(Bytes(parity.begin() + p, parity.end()), Bytes(32, 0xA5)) << "written past the parity";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CompositeParity, ::testing::ValuesIn(voks_test::kVectorLevels), voks_test::levelName);

}  // namespace
