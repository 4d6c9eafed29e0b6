// Every kernel level of the byte-wise pipeline that this CPU runs gives the
// bytes of the scalar twin: syndromes of words of every length in fields of
// several sizes and representations (a generator whose alpha is not x among
// them), power sums of every count and a locator's values at every count of
// points, with the bytes around each destination left alone and every word
// ending at the end of its allocation.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "gf/gf_context.hpp"
#include "frame/cpu_level.hpp"
#include "rs/decode/kernels/scalar/rs_scalar_kernels.hpp"
#include "rs/decode/kernels/rs_pipeline_kernels.hpp"
#include "rs/decode/rs_power_sums.hpp"
#include "rs/decode/rs_syndromes.hpp"
#include "support/cpu_levels.hpp"
#include "support/fields.hpp"

namespace {

using voks_test::Field;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kGenerators[] = {0x13, 0x43, 0x89, 0x11D, 0x11B};

// Bytes below q; a third of the words are all zero or all q - 1.
Bytes randomWord(std::mt19937& rng, int length, int q, int kind) {
  Bytes word(static_cast<std::size_t>(length));
  for (auto& b : word)
    b = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? static_cast<unsigned>(q - 1) : rng() % static_cast<unsigned>(q));
  return word;
}

class KernelLevels : public voks_test::LevelTest {
 protected:
  const voks::PipelineKernels& kernels() const { return voks::rsPipelineKernels(level()); }
};

TEST_P(KernelLevels, SyndromesEqualTheScalarTwinsAtEveryLength) {
  std::mt19937 rng(7);
  for (const std::uint32_t generator : kGenerators) {
    const Field field(generator);
    const GFContext_8u& gf = *field.get();
    const voks::LogTables tables(gf);
    const voks::LogDomain& logs = tables.domain();
    for (int n = 1; n < field.q(); ++n) {
      for (const int parity : {1, 3, 4, 5, 8, 9, 16, 33}) {
        const int kind = n % 3;
        // Exactly n bytes on the heap, so that a read past the word is caught.
        const Bytes word = randomWord(rng, n, field.q(), kind);
        const auto heapWord = std::make_unique<std::uint8_t[]>(word.size());
        std::copy(word.begin(), word.end(), heapWord.get());
        Bytes roots = randomWord(rng, parity, field.q() - 1, 2);
        for (auto& r : roots) r = static_cast<std::uint8_t>(r + 1);
        Bytes expected(static_cast<std::size_t>(parity) + 2, 0xA5), actual = expected;
        voks::rsComputeSyndromesScalar(expected.data() + 1, heapWord.get(), n, roots.data(), parity, gf, logs);
        kernels().syndromes(actual.data() + 1, heapWord.get(), n, roots.data(), parity, gf, logs);
        ASSERT_EQ(actual, expected) << "generator " << generator << " n " << n << " parity " << parity;
      }
    }
  }
}

TEST_P(KernelLevels, PowerSumsEqualTheScalarTwinsAtEveryCount) {
  std::mt19937 rng(11);
  for (const std::uint32_t generator : kGenerators) {
    const Field field(generator);
    const GFContext_8u& gf = *field.get();
    const auto order = static_cast<unsigned>(field.q() - 1);
    for (int count = 1; count <= 256; ++count) {
      for (const int termCount : {0, 1, 7, 16, 40}) {
        voks::PowerSumTerms terms;
        for (int t = 0; t < termCount; ++t)
          terms.add(gf, static_cast<std::uint8_t>(t % 5 == 0 ? 0 : rng() % static_cast<unsigned>(field.q())),
                    static_cast<std::uint32_t>(rng() % order), static_cast<std::uint32_t>(rng() % 300));
        voks::PowerSumTerms copy = terms;
        const Bytes values = randomWord(rng, count + 2, field.q(), count % 3);
        Bytes expected = values, actual = values;
        voks::rsAccumulatePowerSumsScalar(expected.data() + 1, count, terms, gf);
        kernels().powerSums(actual.data() + 1, count, copy, gf);
        ASSERT_EQ(actual, expected) << "generator " << generator << " count " << count << " terms " << termCount;
      }
    }
  }
}

TEST_P(KernelLevels, LocatorValuesEqualTheScalarTwinsAtEveryCount) {
  std::mt19937 rng(13);
  for (const std::uint32_t generator : kGenerators) {
    const Field field(generator);
    const GFContext_8u& gf = *field.get();
    const voks::LogTables tables(gf);
    for (int count = 1; count < field.q(); ++count) {
      for (const int degree : {0, 1, 2, 5, 16, 40}) {
        const Bytes coeffs = randomWord(rng, degree + 1, field.q(), count % 3);
        const auto firstLog = static_cast<std::uint32_t>(field.q() - count);
        Bytes expected(static_cast<std::size_t>(count) + 2, 0xA5), actual = expected;
        voks::rsLocatorValuesScalar(expected.data() + 1, coeffs.data(), degree, count, firstLog, gf, tables.domain());
        kernels().locatorValues(actual.data() + 1, coeffs.data(), degree, count, firstLog, gf, tables.domain());
        ASSERT_EQ(actual, expected) << "generator " << generator << " count " << count << " degree " << degree;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, KernelLevels, ::testing::ValuesIn(voks_test::kVectorLevels), voks_test::levelName);

}  // namespace
