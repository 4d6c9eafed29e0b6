// Every kernel at every level, against composite arithmetic done by hand:
// on zeros and random data, at the counts around the group size, at every
// alignment a kernel allows, with the bytes around each destination checked
// unchanged. Agreeing with the same truth, the levels agree with one
// another, the scalar twin included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rs/gf256/composite_reference.hpp"
#include "gf/gf_context.hpp"
#include "rs/gf256/kernels/composite_kernels.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "support/cpu_levels.hpp"
#include "support/fields.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;
using voks::CompositeKernels;
using voks_test::compositeMulSlow;

constexpr std::int32_t kCounts[] = {0, 1, 15, 16, 17, 255, 256};
constexpr std::size_t kGuard = 32;
constexpr std::uint8_t kGuardByte = 0xA5;

std::size_t touched(std::int32_t count) { return 16 * static_cast<std::size_t>(voks::compositeGroups(count)); }

// A block whose region starts on a multiple of 16 and is surrounded by guard
// bytes. window() is the region with the guards on both sides, so comparing
// windows checks the region and that nothing around it changed.
class Block {
 public:
  explicit Block(std::size_t size) : storage_(size + 2 * kGuard + 15, kGuardByte), size_(size) {
    const auto misalignment = reinterpret_cast<std::uintptr_t>(storage_.data() + kGuard) % 16;
    start_ = kGuard + (misalignment == 0 ? 0 : 16 - misalignment);
  }
  std::uint8_t* at(std::size_t offset) { return storage_.data() + start_ + offset; }
  void put(std::size_t offset, const Bytes& bytes) { std::copy(bytes.begin(), bytes.end(), at(offset)); }
  Bytes window() const {
    const auto first = storage_.begin() + static_cast<std::ptrdiff_t>(start_ - kGuard);
    return {first, first + static_cast<std::ptrdiff_t>(size_ + 2 * kGuard)};
  }

 private:
  Bytes storage_;
  std::size_t size_;
  std::size_t start_ = 0;
};

enum class Data { zeros, random };

class CompositeKernelsTest : public voks_test::LevelTest {
 protected:
  const CompositeKernels& kernels() const { return voks::compositeKernelsAt(level()); }

  Bytes bytes(std::size_t size, Data data) {
    Bytes b(size, 0);
    if (data == Data::random)
      for (auto& x : b) x = static_cast<std::uint8_t>(rng_());
    return b;
  }
  // count meaningful bytes, then zeros up to the end of the last group
  Bytes zeroPadded(std::int32_t count, Data data) {
    Bytes b = bytes(touched(count), data);
    std::fill(b.begin() + std::max(count, 0), b.end(), 0);
    return b;
  }
  std::uint8_t randomByte() { return static_cast<std::uint8_t>(rng_()); }
  std::vector<std::uint8_t> scalars() { return {0, 1, 0x10, randomByte()}; }

 private:
  std::mt19937 rng_{20261224};
};

// Sixteen offset pairs that give each pointer every alignment.
std::vector<std::pair<std::size_t, std::size_t>> offsetWalk() {
  std::vector<std::pair<std::size_t, std::size_t>> walk;
  for (std::size_t o = 0; o < 16; ++o) walk.emplace_back(o, (5 * o + 3) % 16);
  return walk;
}

std::vector<std::pair<std::size_t, std::size_t>> allOffsetPairs() {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t d = 0; d < 16; ++d)
    for (std::size_t s = 0; s < 16; ++s) pairs.emplace_back(d, s);
  return pairs;
}

// A kernel that rewrites a row in place, run on the row at several
// alignments between guard bytes: the row then holds expected, and the
// guards are unchanged.
template <typename Kernel>
void expectInPlaceAtSeveralAlignments(const Bytes& row, const Bytes& expected, Kernel kernel) {
  for (const std::size_t offset : {0u, 1u, 7u, 15u}) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    Block block(offset + row.size());
    block.put(offset, row);
    Bytes window = block.window();
    std::copy(expected.begin(), expected.end(), window.begin() + static_cast<std::ptrdiff_t>(kGuard + offset));
    kernel(block.at(offset));
    ASSERT_EQ(block.window(), window);
  }
}

TEST_P(CompositeKernelsTest, ConvertAppliesTheRowsIsomorphism) {
  for (std::uint32_t mask : {0x11Du, 0x17Bu}) {
    const voks::Gf256CatalogRow& row = *voks::gf256FindCatalogRow(mask);
    const voks_test::Field field(mask);
    const std::uint8_t* logTable = field.get()->logTable;
    const auto phi = [&](std::uint8_t a) { return a == 0 ? std::uint8_t{0} : row.compositeExp[logTable[a]]; };
    for (std::int32_t count : kCounts)
      for (Data data : {Data::zeros, Data::random})
        for (bool inPlace : {false, true}) {
          SCOPED_TRACE("count " + std::to_string(count) + (inPlace ? " in place" : ""));
          const std::size_t size = touched(count);
          const Bytes src = bytes(size, data);
          Block srcBlock(size), dstBlock(size);
          srcBlock.put(0, src);
          Block& out = inPlace ? srcBlock : dstBlock;
          Bytes expected = out.window();
          for (std::size_t i = 0; i < size; ++i) expected[kGuard + i] = phi(src[i]);
          const Bytes srcBefore = srcBlock.window();
          kernels().compositeConvert(out.at(0), srcBlock.at(0), count, row.toComposite);
          EXPECT_EQ(out.window(), expected);
          if (!inPlace) {
            EXPECT_EQ(srcBlock.window(), srcBefore);
          }
        }
  }
}

TEST_P(CompositeKernelsTest, MultiplierFormExpandsEachGroup) {
  for (std::int32_t count : kCounts)
    for (Data data : {Data::zeros, Data::random})
      for (bool fromLastQuarter : {false, true}) {
        SCOPED_TRACE("count " + std::to_string(count) + (fromLastQuarter ? " in place" : ""));
        const std::size_t size = touched(count);
        Bytes src = bytes(size, data);
        src[0] = 0;
        src[1] = 1;
        Block srcBlock(size), dstBlock(4 * size);
        const std::size_t srcOffset = 3 * size;
        if (fromLastQuarter) dstBlock.put(srcOffset, src);
        srcBlock.put(0, src);
        Bytes expected = dstBlock.window();
        const Bytes forms = voks_test::multiplierFormsSlow(src);
        std::copy(forms.begin(), forms.end(), expected.begin() + kGuard);
        const std::uint8_t* from = fromLastQuarter ? dstBlock.at(srcOffset) : srcBlock.at(0);
        kernels().compositeMultiplierForm(dstBlock.at(0), from, count);
        EXPECT_EQ(dstBlock.window(), expected);
      }
}

// Points 0 and 1 are always among them: the values there are coefficient 0
// and the sum of all coefficients. Seven groups take every pass width of the
// evaluation over several groups, eleven a full pass of eight before an odd
// rest, sixteen and nineteen the widest passes of 512-bit registers (four
// groups each) and a rest after one; a count of groups below 1 counts as 1.
TEST_P(CompositeKernelsTest, EvalGivesThePolynomialAtEachPoint) {
  for (const std::int32_t groups : {0, 1, 2, 7, 11, 16, 19}) {
    Bytes points = bytes(16 * static_cast<std::size_t>(std::max(groups, 1)), Data::random);
    points[0] = 0;
    points[1] = 1;
    for (std::int32_t count : kCounts)
      for (Data data : {Data::zeros, Data::random}) {
        const Bytes coeffs = bytes(static_cast<std::size_t>(std::max(count, 1)), data);
        Bytes values(points.size());
        for (std::size_t j = 0; j < points.size(); ++j)
          values[j] = voks_test::evaluateSlow(coeffs.data(), coeffs.size(), points[j]);
        for (auto [dstOffset, coeffOffset] : offsetWalk()) {
          SCOPED_TRACE("count " + std::to_string(count) + " groups " + std::to_string(groups) + " offsets " +
                       std::to_string(dstOffset) + "/" + std::to_string(coeffOffset));
          Block pointBlock(points.size()), coeffBlock(coeffOffset + coeffs.size()), dstBlock(dstOffset + values.size());
          pointBlock.put(0, points);
          coeffBlock.put(coeffOffset, coeffs);
          Bytes expected = dstBlock.window();
          std::copy(values.begin(), values.end(), expected.begin() + static_cast<std::ptrdiff_t>(kGuard + dstOffset));
          kernels().compositeEvalGroups(dstBlock.at(dstOffset), coeffBlock.at(coeffOffset), count, pointBlock.at(0),
                                        groups);
          EXPECT_EQ(dstBlock.window(), expected);
        }
      }
  }
}

// Two polynomials of unequal lengths, the shorter one on either side, at
// every pass width (six groups: a full pass of four and a rest); each
// destination gets exactly its values.
TEST_P(CompositeKernelsTest, EvalPairGivesBothPolynomialsAtEachPoint) {
  struct Lengths {
    std::int32_t a, b;
  };
  for (const std::int32_t groups : {0, 1, 2, 3, 6})
    for (const Lengths lengths : {Lengths{0, 5}, Lengths{17, 1}, Lengths{16, 255}, Lengths{33, 33}, Lengths{40, 20}}) {
      const auto points = bytes(16 * static_cast<std::size_t>(std::max(groups, 1)), Data::random);
      const Bytes a = bytes(static_cast<std::size_t>(std::max(lengths.a, 1)), Data::random);
      const Bytes b = bytes(static_cast<std::size_t>(std::max(lengths.b, 1)), Data::random);
      Bytes valuesA(points.size()), valuesB(points.size());
      for (std::size_t j = 0; j < points.size(); ++j) {
        valuesA[j] = voks_test::evaluateSlow(a.data(), a.size(), points[j]);
        valuesB[j] = voks_test::evaluateSlow(b.data(), b.size(), points[j]);
      }
      SCOPED_TRACE("lengths " + std::to_string(lengths.a) + "/" + std::to_string(lengths.b) + " groups " +
                   std::to_string(groups));
      Block pointBlock(points.size()), dstA(points.size() + 3), dstB(points.size());
      pointBlock.put(0, points);
      Bytes expectedA = dstA.window(), expectedB = dstB.window();
      std::copy(valuesA.begin(), valuesA.end(), expectedA.begin() + kGuard + 3);
      std::copy(valuesB.begin(), valuesB.end(), expectedB.begin() + kGuard);
      kernels().compositeEvalPair(dstA.at(3), a.data(), lengths.a, dstB.at(0), b.data(), lengths.b, pointBlock.at(0),
                                  groups);
      EXPECT_EQ(dstA.window(), expectedA);
      EXPECT_EQ(dstB.window(), expectedB);
    }
}

TEST_P(CompositeKernelsTest, ScaleAddMultipliesEveryByteOfTheTouchedGroups) {
  for (std::int32_t count : kCounts)
    for (Data data : {Data::zeros, Data::random})
      for (std::uint8_t c : scalars()) {
        const std::size_t size = touched(count);
        const Bytes src = bytes(size, data), dst = bytes(size, Data::random);
        for (auto [dstOffset, srcOffset] : allOffsetPairs()) {
          SCOPED_TRACE("count " + std::to_string(count) + " c " + std::to_string(c) + " offsets " +
                       std::to_string(dstOffset) + "/" + std::to_string(srcOffset));
          Block srcBlock(srcOffset + size), dstBlock(dstOffset + size);
          srcBlock.put(srcOffset, src);
          dstBlock.put(dstOffset, dst);
          Bytes expected = dstBlock.window();
          for (std::size_t i = 0; i < size; ++i)
            expected[kGuard + dstOffset + i] = dst[i] ^ compositeMulSlow(c, src[i]);
          kernels().compositeScaleAdd(dstBlock.at(dstOffset), srcBlock.at(srcOffset), count, c);
          ASSERT_EQ(dstBlock.window(), expected);
        }
        Block same(size);  // in place: dst = (1 + c) dst
        same.put(0, src);
        Bytes expected = same.window();
        for (std::size_t i = 0; i < size; ++i) expected[kGuard + i] = src[i] ^ compositeMulSlow(c, src[i]);
        kernels().compositeScaleAdd(same.at(0), same.at(0), count, c);
        EXPECT_EQ(same.window(), expected) << "in place, count " << count;
      }
}

// Both halves of the update at every alignment of the three rows, with and
// without the rescaled correction; odd counts of groups take the wide
// kernels' last half-register group.
TEST_P(CompositeKernelsTest, BerlekampMasseyStepUpdatesBothRows) {
  for (std::int32_t count : {0, 1, 16, 17, 33, 48, 255})
    for (std::uint8_t inverse : {std::uint8_t{0}, std::uint8_t{1}, randomByte()}) {
      const std::size_t size = touched(count);
      const Bytes current = bytes(size, Data::random), correction = bytes(size, Data::random),
                  next = bytes(size, Data::random);
      const std::uint8_t delta = randomByte();
      for (auto [nextOffset, currentOffset] : offsetWalk()) {
        const std::size_t correctionOffset = (currentOffset + 9) % 16;
        SCOPED_TRACE("count " + std::to_string(count) + " inverse " + std::to_string(inverse) + " offsets " +
                     std::to_string(nextOffset) + "/" + std::to_string(currentOffset));
        Block nextBlock(nextOffset + size), currentBlock(currentOffset + size),
            correctionBlock(correctionOffset + size);
        nextBlock.put(nextOffset, next);
        currentBlock.put(currentOffset, current);
        correctionBlock.put(correctionOffset, correction);
        Bytes expectedNext = nextBlock.window(), expectedCorrection = correctionBlock.window();
        const Bytes currentBefore = currentBlock.window();
        for (std::size_t i = 0; i < size; ++i) {
          expectedNext[kGuard + nextOffset + i] = current[i] ^ compositeMulSlow(delta, correction[i]);
          if (inverse != 0) expectedCorrection[kGuard + correctionOffset + i] = compositeMulSlow(inverse, current[i]);
        }
        kernels().compositeBerlekampMasseyStep(nextBlock.at(nextOffset), currentBlock.at(currentOffset),
                                               correctionBlock.at(correctionOffset), count, delta, inverse);
        ASSERT_EQ(nextBlock.window(), expectedNext);
        ASSERT_EQ(correctionBlock.window(), expectedCorrection);
        ASSERT_EQ(currentBlock.window(), currentBefore);
      }
    }
}

// One or two rows of every width, by no factor, one, and more factors than
// the rows have coefficients, zero and one among them; the counts leave
// every remainder by four, for the kernels that take four at a time.
TEST_P(CompositeKernelsTest, MulFactorsMultipliesEachRowByEveryFactor) {
  for (std::int32_t groups = 1; groups <= voks::kCompositeFactorGroups; ++groups)
    for (std::int32_t rowCount : {1, 2})
      for (std::int32_t count : {0, 1, 2, 7, 32, 33, 90}) {
        const auto size = 16 * static_cast<std::size_t>(groups);
        const Bytes rows = bytes(size * static_cast<std::size_t>(rowCount), Data::random);
        Bytes factors = bytes(static_cast<std::size_t>(count), Data::random);
        if (count > 2) {
          factors[1] = 0;
          factors[2] = 1;
        }
        Bytes product = rows;
        for (std::size_t row = 0; row < product.size(); row += size)
          for (const std::uint8_t f : factors)
            for (std::size_t i = size - 1; i > 0; --i) product[row + i] ^= compositeMulSlow(f, product[row + i - 1]);
        SCOPED_TRACE("groups " + std::to_string(groups) + " rows " + std::to_string(rowCount) + " factors " +
                     std::to_string(count));
        ASSERT_NO_FATAL_FAILURE(expectInPlaceAtSeveralAlignments(rows, product, [&](std::uint8_t* at) {
          kernels().compositeMulFactors[rowCount - 1](at, groups, rowCount, factors.data(), count);
        }));
      }
}

// The iterations from their definition on whole polynomials, constant terms
// included: four of size + 1 coefficients.
struct IterationRows {
  Bytes lambda, product, correction, correctionProduct;
};

// The d with d c = 1, by search.
std::uint8_t inverseSlow(std::uint8_t c) {
  for (unsigned d = 1; d < 256; ++d)
    if (compositeMulSlow(c, static_cast<std::uint8_t>(d)) == 1) return static_cast<std::uint8_t>(d);
  return 0;
}

void iterateSlow(IterationRows& r, std::int32_t rho, std::int32_t last) {
  std::int32_t length = rho;
  for (std::int32_t j = rho + 1; j <= last; ++j) {
    const std::uint8_t delta = r.product[static_cast<std::size_t>(j)];
    const IterationRows old = r;
    for (std::size_t i = 0; i < r.lambda.size(); ++i) {
      r.lambda[i] ^= compositeMulSlow(delta, old.correction[i]);
      r.product[i] ^= compositeMulSlow(delta, old.correctionProduct[i]);
    }
    if (delta != 0 && 2 * length < j + rho) {
      const std::uint8_t inverse = inverseSlow(delta);
      for (std::size_t i = 0; i < r.lambda.size(); ++i) {
        r.correction[i] = compositeMulSlow(inverse, old.lambda[i]);
        r.correctionProduct[i] = compositeMulSlow(inverse, old.product[i]);
      }
      length = j + rho - length;
    }
    for (Bytes* poly : {&r.correction, &r.correctionProduct}) {
      poly->insert(poly->begin(), 0);
      poly->pop_back();
    }
  }
}

// Random rows with zero discrepancies among them, so that every branch is
// taken: no update, an update that keeps the length, and a length change
// (ties 2 L = j + rho included), from every starting length; the kernel's
// rows lie at every alignment between guard bytes.
TEST_P(CompositeKernelsTest, BerlekampMasseyIterationsFollowTheirDefinition) {
  for (std::int32_t groups = 1; groups <= voks::kCompositeIterationGroups; ++groups) {
    const auto size = 16 * static_cast<std::size_t>(groups);
    for (std::int32_t last : {1, 7, 16 * groups - 1, 16 * groups})
      for (std::int32_t rho : {0, 1, 2, last / 2, last - 1, last})
        for (int trial = 0; trial < 4; ++trial) {
          IterationRows start{bytes(size + 1, Data::random), bytes(size + 1, Data::random),
                              bytes(size + 1, Data::random), bytes(size + 1, Data::random)};
          start.lambda[0] = start.product[0] = 1;
          start.correction[0] = start.correctionProduct[0] = 0;
          for (std::size_t i = 1; i <= size; i += 3 + static_cast<std::size_t>(trial)) start.product[i] = 0;
          IterationRows expected = start;
          iterateSlow(expected, rho, last);
          Bytes row;
          for (const Bytes* poly : {&start.lambda, &start.product, &start.correction, &start.correctionProduct})
            row.insert(row.end(), poly->begin() + 1, poly->end());
          Bytes expectedRow;
          for (const Bytes* poly :
               {&expected.lambda, &expected.product, &expected.correction, &expected.correctionProduct})
            expectedRow.insert(expectedRow.end(), poly->begin() + 1, poly->end());
          SCOPED_TRACE("groups " + std::to_string(groups) + " last " + std::to_string(last) + " rho " +
                       std::to_string(rho));
          ASSERT_NO_FATAL_FAILURE(expectInPlaceAtSeveralAlignments(row, expectedRow, [&](std::uint8_t* at) {
            kernels().compositeBerlekampMasseyIterations(at, groups, rho, last);
          }));
        }
  }
}

// Both factor kernels, 1 + a x and 1 + a x + b x^2, over the groups that
// the product's degree touches.
TEST_P(CompositeKernelsTest, MulLinearAndMulQuadraticMultiplyByTheirFactor) {
  for (const bool quadratic : {false, true})
    for (std::int32_t len : kCounts)
      for (Data data : {Data::zeros, Data::random})
        for (std::uint8_t a : scalars()) {
          const std::uint8_t b = quadratic ? randomByte() : std::uint8_t{0};
          Bytes padded = zeroPadded(len, data);
          padded.resize(touched(len + (quadratic ? 2 : 1)), 0);
          Bytes product = padded;
          for (std::size_t i = 1; i < padded.size(); ++i) {
            product[i] ^= compositeMulSlow(a, padded[i - 1]);
            if (i > 1) product[i] ^= compositeMulSlow(b, padded[i - 2]);
          }
          SCOPED_TRACE(std::string(quadratic ? "quadratic" : "linear") + " len " + std::to_string(len) + " a " +
                       std::to_string(a));
          Block block(padded.size());
          block.put(0, padded);
          Bytes expected = block.window();
          std::copy(product.begin(), product.end(), expected.begin() + kGuard);
          if (quadratic)
            kernels().compositeMulQuadratic(block.at(0), len, a, b);
          else
            kernels().compositeMulLinear(block.at(0), len, a);
          EXPECT_EQ(block.window(), expected);
        }
}

// Every non-zero denominator at the counts around one and two groups, each
// buffer at its own alignment, and the destination also on the
// denominators, as the decoder places it. A zero denominator past the count
// is no failure; one below it fails and writes nothing.
TEST_P(CompositeKernelsTest, QuotientsDivideTheLiveLanesAndRefuseAZeroDenominator) {
  for (const std::int32_t count : {1, 15, 16, 17, 31, 32, 33, 255}) {
    const std::size_t size = touched(count);
    Bytes numerators = bytes(size, Data::random), factors = bytes(size, Data::random);
    Bytes denominators = bytes(size, Data::random);
    for (auto& d : denominators) d = d == 0 ? 1 : d;
    numerators[0] = 0;
    denominators[size - 1] = 0;  // past count unless the count fills its last group
    const bool fails = static_cast<std::size_t>(count) == size;
    Bytes quotients(size, 0);
    for (std::int32_t j = 0; j < count; ++j) {
      const auto i = static_cast<std::size_t>(j);
      quotients[i] = compositeMulSlow(compositeMulSlow(numerators[i], inverseSlow(denominators[i])), factors[i]);
    }
    for (const bool onDenominators : {false, true}) {
      SCOPED_TRACE("count " + std::to_string(count) + (onDenominators ? " (on the denominators)" : ""));
      Block n(size + 16), d(size + 16), f(size + 16), dst(size + 16);
      n.put(3, numerators);
      d.put(7, denominators);
      f.put(12, factors);
      std::uint8_t* out = onDenominators ? d.at(7) : dst.at(5);
      const Bytes before = onDenominators ? d.window() : dst.window();
      EXPECT_EQ(kernels().compositeQuotients(out, n.at(3), d.at(7), f.at(12), count), !fails);
      Bytes expected = before;
      if (!fails)
        std::copy(quotients.begin(), quotients.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(kGuard + (onDenominators ? 7 : 5)));
      EXPECT_EQ(onDenominators ? d.window() : dst.window(), expected);
    }
  }
}

// Euclid's algorithm by hand on coefficient vectors (lowest power first,
// trimmed to their degree): the last divisor's remainder and factor.
struct EuclidResult {
  Bytes remainder, factor;
};

Bytes trimmed(Bytes p) {
  while (p.size() > 1 && p.back() == 0) p.pop_back();
  return p;
}

EuclidResult euclidByHand(Bytes dividend, Bytes divisor, std::int32_t stop) {
  Bytes previous{0}, current{1};
  while (static_cast<std::int32_t>(divisor.size()) - 1 > stop) {
    const std::size_t dv = divisor.size() - 1;
    const std::uint8_t leadInverse = inverseSlow(divisor.back());
    Bytes quotient(dividend.size() - dv, 0);
    for (std::size_t k = quotient.size(); k-- > 0;) {
      const std::uint8_t digit = compositeMulSlow(dividend[k + dv], leadInverse);
      quotient[k] = digit;
      for (std::size_t i = 0; i <= dv; ++i) dividend[k + i] ^= compositeMulSlow(digit, divisor[i]);
    }
    Bytes next(std::max(previous.size(), quotient.size() + current.size() - 1), 0);
    std::copy(previous.begin(), previous.end(), next.begin());
    for (std::size_t a = 0; a < quotient.size(); ++a)
      for (std::size_t b = 0; b < current.size(); ++b) next[a + b] ^= compositeMulSlow(quotient[a], current[b]);
    dividend.resize(dv);
    previous = std::exchange(current, trimmed(next));
    dividend = std::exchange(divisor, trimmed(dividend));
  }
  return {divisor, current};
}

// Divisors of every degree up to p with some zero coefficients (digits of
// zero, degrees that fall by more than one), the dividend x^(p+1) as the
// decoder has it, for rows of one to five registers and beyond.
TEST_P(CompositeKernelsTest, EuclidGivesTheLastRemainderAndItsFactor) {
  for (const std::int32_t parity : {1, 7, 14, 16, 30, 32, 46, 62, 78, 254})
    for (const std::int32_t degree : {0, parity / 2, parity - 1, parity})
      for (const std::int32_t stop : {0, parity / 2}) {
        const std::int32_t slots = (parity + 2 + 15) / 16 * 16;
        Bytes divisor = bytes(static_cast<std::size_t>(degree) + 1, Data::random);
        for (std::size_t i = 2; i < divisor.size(); i += 5) divisor[i] = 0;
        divisor.back() = divisor.back() == 0 ? 1 : divisor.back();
        Bytes dividend(static_cast<std::size_t>(parity) + 2, 0);
        dividend.back() = 1;
        const EuclidResult expected = euclidByHand(dividend, divisor, stop);
        Bytes expectedRow(2 * static_cast<std::size_t>(slots), 0);
        std::copy(expected.remainder.begin(), expected.remainder.end(), expectedRow.begin());
        std::copy(expected.factor.begin(), expected.factor.end(), expectedRow.begin() + slots);
        SCOPED_TRACE("parity " + std::to_string(parity) + " degree " + std::to_string(degree) + " stop " +
                     std::to_string(stop));
        Bytes rows(2 * voks::kCompositeEuclidRowBytes, 0);
        std::uint8_t* second = rows.data() + voks::kCompositeEuclidRowBytes;
        rows[static_cast<std::size_t>(parity) + 1] = 1;
        std::copy(divisor.begin(), divisor.end(), second);
        second[slots] = 1;
        std::int32_t degrees[4] = {parity + 1, 0, degree, 0};
        kernels().compositeEuclid(rows.data(), slots, degrees, stop);
        EXPECT_EQ(Bytes(second, second + 2 * slots), expectedRow);
        EXPECT_EQ(degrees[2], static_cast<std::int32_t>(expected.remainder.size()) - 1);
        EXPECT_EQ(degrees[3], static_cast<std::int32_t>(expected.factor.size()) - 1);
      }
}

INSTANTIATE_TEST_SUITE_P(Levels, CompositeKernelsTest, ::testing::ValuesIn(voks::kCpuLevels), voks_test::levelName);

}  // namespace
