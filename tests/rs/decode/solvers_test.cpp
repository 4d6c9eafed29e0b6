// The two key-equation solvers on their own: the worked iterations and
// divisions of known words, step by step, and the solvers' invariants on
// arbitrary syndromes with operands of exactly the capacities the decoders
// give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "poly/poly_object.hpp"
#include "rs/decode/rs_berlekamp_massey.hpp"
#include "rs/decode/rs_euclid.hpp"
#include "rs/rs_code.hpp"
#include "support/fields.hpp"

namespace {

using voks_test::Bytes;
using voks_test::Field;

// Coefficient storage of exactly `capacity` bytes with a descriptor over it.
class Operand {
 public:
  // The coefficients come lowest power first and must not outnumber the capacity, since std::copy
  // writes them into slots_ without a check. The degree is their count less one, so the default
  // {0} is the zero polynomial with degree 0, and the slots above it hold zero.
  Operand(const Field& gf, int capacity, const Bytes& coeffs = {0}) : slots_(static_cast<std::size_t>(capacity)) {
    std::copy(coeffs.begin(), coeffs.end(), slots_.begin());
    poly_ = voks::polyView(gf, slots_.data(), capacity, static_cast<std::int32_t>(coeffs.size()) - 1);
  }
  // A copied poly_ would still point into the slots of the object it came from, so copying is
  // ruled out.
  Operand(const Operand&) = delete;
  Operand& operator=(const Operand&) = delete;
  PolyGF_8u& operator*() { return poly_; }

 private:
  // poly_ keeps a pointer to this storage, so the vector must not be resized once the constructor
  // has run.
  Bytes slots_;
  PolyGF_8u poly_;
};

// Copies degree + 1 coefficients, lowest power first. The result stays as it is when the
// polynomial changes later, which lets the recorders keep intermediate states; a zero polynomial
// of degree 0 gives {0}.
Bytes coeffsOf(const PolyGF_8u& p) { return Bytes(p.coeffs, p.coeffs + p.degree + 1); }

// a * b mod x^limit, on the field's element operations.
Bytes mulMod(const Field& gf, const Bytes& a, const Bytes& b, std::size_t limit) {
  // Terms at x^limit and above are skipped in the inner loop. Trailing zeros are then cut down to
  // at least one entry, so that the result compares equal to coeffsOf of a polynomial with a tight
  // degree: (1 + x)(1 + x) mod x^2 is first {1, 0}, then {1}.
  Bytes product(limit, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size() && i + j < limit; ++j) product[i + j] ^= gf.mul(a[i], b[j]);
  while (product.size() > 1 && product.back() == 0) product.pop_back();
  return product;
}

// Horner's scheme from the highest coefficient down, with XOR as the field's addition. For {1, 1}
// at z = 1 the accumulator goes from 0 to 1 and then to 1 ^ 1 = 0, so 1 is a root.
std::uint8_t evaluate(const Field& gf, const Bytes& p, std::uint8_t z) {
  std::uint8_t acc = 0;
  for (auto it = p.rbegin(); it != p.rend(); ++it) acc = gf.mul(acc, z) ^ *it;
  return acc;
}

// ---------------------------------------------------------------- Berlekamp-Massey

struct BerlekampMasseyRow {
  // Iterations are numbered by the syndrome they take in. With rho erasures the first is rho + 1,
  // which is why the word with two erasures below starts at j = 3.
  int j;
  std::uint8_t delta;
  bool lengthChanged;
  int length;
  // Both polynomials as they stand after the iteration, b already multiplied by x for the next
  // one. In the row with delta 15, b = {0, 8} is x times 1/15 times the old locator {1}, because
  // 15 * 8 = 1 in this field.
  Bytes lambda, b;
  bool operator==(const BerlekampMasseyRow&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup when a comparison fails. The cast to
// int prints delta as a number; a uint8_t would come out as a character.
void PrintTo(const BerlekampMasseyRow& row, std::ostream* os) {
  *os << "j " << row.j << " delta " << int{row.delta} << (row.lengthChanged ? " change" : " keep") << " L "
      << row.length << " lambda " << ::testing::PrintToString(row.lambda) << " B " << ::testing::PrintToString(row.b);
}

class BerlekampMasseyRecorder final : public voks::BerlekampMasseyObserver {
 public:
  void iterated(const voks::BerlekampMasseyIteration& it) override {
    // The polynomials are copied during the callback, so a row holds its own iteration's state and
    // not that of a later one.
    rows.push_back({it.j, it.discrepancy, it.lengthChanged, it.length, coeffsOf(it.locator), coeffsOf(it.correction)});
  }
  std::vector<BerlekampMasseyRow> rows;
};

struct BerlekampMasseyCase {
  const char* what;
  // Entry 0 of syndromes is the constant 1 and entry i is the i-th syndrome, so the array stands
  // for 1 + S. The erasure locator is {1} when nothing is erased.
  Bytes syndromes, erasureLocator;
  std::optional<std::vector<BerlekampMasseyRow>> rows;  // unset: not checked
  // Expected results after the last iteration. Byte i has the locator alpha^(14 - i), so errors at
  // bytes 0 and 14 have the locators 9 and 1, and lambda is (1 + 9x)(1 + x) = {1, 8, 9}.
  Bytes lambda, omega;
};

// GF(16) from x^4 + x + 1, first root 2, n = 15, k = 11: the codeword
// 1, 2, ..., 11, 11, 10, 14, 6 with some bytes set to 0.
TEST(BerlekampMassey, WorksThroughKnownWordsIterationByIteration) {
  const Field gf(0x13);
  // Four parity symbols, hence the capacity of 5 for the three operands below: a constant and four
  // higher coefficients.
  voks_test::Code code(gf, 15, 11, 2);
  for (const BerlekampMasseyCase& c :
       {BerlekampMasseyCase{"erasures at bytes 1, 3, 12, 13: no iteration",
                            {1, 5, 5, 9, 2},
                            {1, 5, 8, 2, 15},
                            std::vector<BerlekampMasseyRow>{},
                            {1, 5, 8, 2, 15},
                            {1, 0, 15, 7, 2}},
        BerlekampMasseyCase{"error 5 at byte 14", {1, 5, 5, 5, 5}, {1}, std::nullopt, {1, 1}, {1, 4}},
        BerlekampMasseyCase{"errors at bytes 0 and 14",
                            {1, 15, 11, 9, 8},
                            {1},
                            std::vector<BerlekampMasseyRow>{{1, 15, true, 1, {1, 15}, {0, 8}},
                                                            {2, 1, false, 1, {1, 7}, {0, 0, 8}},
                                                            {3, 13, true, 2, {1, 7, 2}, {0, 4, 15}},
                                                            {4, 7, false, 2, {1, 8, 9}, {0, 0, 4, 15}}},
                            {1, 8, 9},
                            {1, 7, 3}},
        BerlekampMasseyCase{"erasures at bytes 1, 3, error at byte 7",
                            {1, 3, 1, 11, 5},
                            {1, 3, 10},
                            std::vector<BerlekampMasseyRow>{{3, 5, true, 3, {1, 6, 5, 4}, {0, 11, 14, 2}},
                                                            {4, 3, false, 3, {1, 8, 4, 2}, {0, 0, 11, 14, 2}}},
                            {1, 8, 4, 2},
                            {1, 11, 14, 13}}}) {
    SCOPED_TRACE(c.what);
    // lambda is input and output: it enters as the erasure locator and leaves as the locator of
    // erasures and errors together. The call gets no separate erasure count.
    Operand lambda(gf, 5, c.erasureLocator), omega(gf, 5), s(gf, 5, c.syndromes);
    BerlekampMasseyRecorder recorder;
    // The LogTables temporary lives until the end of this full expression, so whatever domain()
    // refers to in it lasts through the solver's run.
    voks::rsBerlekampMassey(*lambda, *omega, *s, code.parity(), voks::LogTables(*gf.get()).domain(), &recorder);
    // An empty list and an unset one differ: the empty list demands that no iteration was
    // reported, as with four erasures for four parity symbols.
    if (c.rows) {
      EXPECT_EQ(recorder.rows, *c.rows);
    }
    EXPECT_EQ(coeffsOf(*lambda), c.lambda);
    // Omega is the product cut at x^5. For lambda {1, 8, 9} and syndromes {1, 15, 11, 9, 8}, the x
    // coefficient is 15 ^ 8 = 7 and the x^3 coefficient 9 ^ 7 ^ 14 = 0, which leaves {1, 7, 3}.
    EXPECT_EQ(coeffsOf(*omega), c.omega);
  }
}

// For arbitrary syndromes and erasures: Lambda(0) = 1, deg Lambda <= p,
// every erasure locator's inverse is a root, Lambda annihilates the
// syndromes beyond its register length, Omega = Lambda (1 + S) mod x^(p+1);
// an iteration with a zero discrepancy only shifts B.
TEST(BerlekampMassey, KeepsItsInvariantsOnArbitrarySyndromes) {
  // A fixed seed repeats the same syndromes and erasures on each run, so a failure can be
  // reproduced.
  std::mt19937 rng(11);
  for (const auto& [mask, n, k] : {std::tuple{0xBu, 7, 1}, std::tuple{0x13u, 15, 7}, std::tuple{0x11Du, 255, 1},
                                   std::tuple{0x11Du, 255, 223}, std::tuple{0x89u, 60, 59}}) {
    const Field gf(mask);
    voks_test::Code code(gf, n, k, gf.exp(3));
    const int p = n - k;
    for (int trial = 0; trial < 40; ++trial) {
      Bytes syndromes(static_cast<std::size_t>(p) + 1);
      for (auto& b : syndromes) b = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(gf.q()));
      // The constant term of 1 + S is fixed. It also keeps the polynomial from becoming zero,
      // whatever the random syndromes are; trimming then gives the operand its true degree.
      syndromes[0] = 1;
      while (syndromes.size() > 1 && syndromes.back() == 0) syndromes.pop_back();
      std::vector<int> exponents(static_cast<std::size_t>(n));
      std::iota(exponents.begin(), exponents.end(), 0);
      std::shuffle(exponents.begin(), exponents.end(), rng);
      // Keeps the first 0 to p entries of a shuffled 0..n-1, which makes the erasure positions
      // distinct. Repeated positions would give the erasure locator a double root.
      exponents.resize(rng() % static_cast<unsigned>(p + 1));
      Bytes gamma{1};
      // Multiplies in one factor 1 + alpha^e x per erasure. There are at most p factors, so the
      // cut at x^(p+1) drops nothing.
      for (const int e : exponents) gamma = mulMod(gf, gamma, {1, gf.exp(e)}, static_cast<std::size_t>(p) + 1);

      Operand lambda(gf, p + 1, gamma), omega(gf, p + 1), s(gf, p + 1, syndromes);
      BerlekampMasseyRecorder recorder;
      voks::rsBerlekampMassey(*lambda, *omega, *s, code.parity(), voks::LogTables(*gf.get()).domain(), &recorder);
      const Bytes result = coeffsOf(*lambda);
      ASSERT_EQ(result[0], 1);
      ASSERT_LE(static_cast<int>(result.size()) - 1, p);
      // alpha^(q-1) = 1, so exp(q - 1 - e) is the inverse of alpha^e. In the field of 16 with e =
      // 13, exp(2) = 4 is the inverse of 13.
      for (const int e : exponents) ASSERT_EQ(evaluate(gf, result, gf.exp(gf.q() - 1 - e)), 0);
      // Without a reported iteration the register length is still the erasure count; otherwise the
      // last row has the final length.
      const int length = recorder.rows.empty() ? static_cast<int>(exponents.size()) : recorder.rows.back().length;
      // Restores the zeros trimmed above, so that the sums below can index up to p.
      syndromes.resize(static_cast<std::size_t>(p) + 1);
      // The index j - i cannot drop below 0 as long as Lambda's degree does not exceed length. For
      // the two-error word above, length is 2 and j = 3 gives 9 ^ 8*11 ^ 9*15 = 9 ^ 7 ^ 14 = 0.
      for (int j = length + 1; j <= p; ++j) {
        std::uint8_t sum = 0;
        for (std::size_t i = 0; i < result.size(); ++i) sum ^= gf.mul(result[i], syndromes[static_cast<std::size_t>(j) - i]);
        ASSERT_EQ(sum, 0) << "j " << j;
      }
      ASSERT_EQ(coeffsOf(*omega), mulMod(gf, result, syndromes, static_cast<std::size_t>(p) + 1));
      // Starts at 1 because a row is compared with the one before it.
      for (std::size_t i = 1; i < recorder.rows.size(); ++i) {
        const BerlekampMasseyRow& before = recorder.rows[i - 1];
        const BerlekampMasseyRow& row = recorder.rows[i];
        if (row.delta != 0) continue;
        // Inserting a zero at the front multiplies B by x. Locator and length must stay as they
        // were.
        Bytes shifted = before.b;
        shifted.insert(shifted.begin(), 0);
        ASSERT_EQ(row.lambda, before.lambda);
        ASSERT_EQ(row.length, before.length);
        ASSERT_EQ(row.b, shifted);
      }
    }
  }
}

// ------------------------------------------------------------------ Euclid

struct EuclidRow {
  int step;
  // sigma is the multiplier of T after the step: sigma * T equals the remainder mod x^(p+1). In
  // the second step for two errors it is 1 + {13, 1} * {5, 15} = {13, 2, 15}.
  Bytes dividend, divisor, quotient, remainder, sigma;
  bool operator==(const EuclidRow&) const = default;
};

void PrintTo(const EuclidRow& row, std::ostream* os) {
  *os << "step " << row.step << ": " << ::testing::PrintToString(row.dividend) << " / "
      << ::testing::PrintToString(row.divisor) << " = " << ::testing::PrintToString(row.quotient) << " rem "
      << ::testing::PrintToString(row.remainder) << ", sigma " << ::testing::PrintToString(row.sigma);
}

class EuclidRecorder final : public voks::EuclidObserver {
 public:
  void divided(const voks::EuclidStep& s) override {
    // Copies the five polynomials inside the callback, before the next division can reuse their
    // storage.
    rows.push_back({s.step, coeffsOf(s.dividend), coeffsOf(s.divisor), coeffsOf(s.quotient), coeffsOf(s.remainder),
                    coeffsOf(s.sigma)});
  }
  std::vector<EuclidRow> rows;
};

struct EuclidCase {
  const char* what;
  int parity;
  // The syndrome polynomial times the erasure locator, mod x^(p+1). For erasures at bytes 1 and 3,
  // {1, 3, 1, 11, 5} times {1, 3, 10} starts with 1, 3 ^ 3 = 0 and 1 ^ 5 ^ 10 = 14.
  Bytes t;
  // Division ends once the remainder's degree is no higher than this. Two erasures and p = 4 give
  // (2 + 4) / 2 = 3.
  int stop;
  std::optional<std::vector<EuclidRow>> rows;  // unset: not checked
  // Not scaled to a constant term of 1, unlike the Berlekamp-Massey results. For two errors {13,
  // 2, 15} is 13 * {1, 8, 9} and {13, 5, 4} is 13 * {1, 7, 3}, and the common factor leaves the
  // roots and the ratio of the two unchanged.
  Bytes lambda, omega;
};

// Yields the first dividend x^(p+1) as power zeros followed by a 1.
Bytes powerOfX(int power) {
  Bytes p(static_cast<std::size_t>(power) + 1, 0);
  p.back() = 1;
  return p;
}

// The same words as above; T carries the erasures, the stop degree is
// floor((rho + p) / 2).
TEST(Euclid, WorksThroughKnownWordsDivisionByDivision) {
  const Field gf(0x13);
  for (const EuclidCase& c :
       {EuclidCase{"errors at bytes 0 and 14",
                   4,
                   {1, 15, 11, 9, 8},
                   2,
                   std::vector<EuclidRow>{{1, powerOfX(5), {1, 15, 11, 9, 8}, {5, 15}, {5, 9, 11, 8}, {5, 15}},
                                          {2, {1, 15, 11, 9, 8}, {5, 9, 11, 8}, {13, 1}, {13, 5, 4}, {13, 2, 15}}},
                   {13, 2, 15},
                   {13, 5, 4}},
        EuclidCase{"erasures at bytes 1, 3, error at byte 7",
                   4,
                   {1, 0, 14, 5, 1},
                   3,
                   std::vector<EuclidRow>{{1, powerOfX(5), {1, 0, 14, 5, 1}, {5, 1}, {5, 1, 3, 12}, {5, 1}}},
                   {5, 1},
                   {5, 1, 3, 12}},
        EuclidCase{
            "four erasures: no division", 4, {1, 0, 15, 7, 2}, 4, std::vector<EuclidRow>{}, {1}, {1, 0, 15, 7, 2}},
        EuclidCase{"error 5 at byte 14", 4, {1, 5, 5, 5, 5}, 2, std::nullopt, {11, 11}, {11, 10}},
        EuclidCase{"p = 1",
                   1,
                   {1, 2},
                   0,
                   std::vector<EuclidRow>{{1, powerOfX(2), {1, 2}, {13, 9}, {13}, {13, 9}}},
                   {13, 9},
                   {13}}}) {
    SCOPED_TRACE(c.what);
    const int p = c.parity;
    // d needs one slot more than the others, since x^(p+1) has p + 2 coefficients.
    Operand lambda(gf, p + 1), omega(gf, p + 1), t(gf, p + 1, c.t), d(gf, p + 2, powerOfX(p + 1));
    EuclidRecorder recorder;
    voks::rsEuclid(*lambda, *omega, *t, *d, c.stop, &recorder);
    if (c.rows) {
      // With two errors the first remainder {5, 9, 11, 8} has degree 3, above the stop degree 2,
      // so a second division follows; its remainder {13, 5, 4} has degree 2 and ends the run. With
      // four erasures T itself has degree 4, equal to the stop degree, so lambda stays {1} and
      // omega is T.
      EXPECT_EQ(recorder.rows, *c.rows);
    }
    EXPECT_EQ(coeffsOf(*lambda), c.lambda);
    EXPECT_EQ(coeffsOf(*omega), c.omega);
  }
}

// For arbitrary modified syndromes: Lambda T = Omega mod x^(p+1), Omega's
// degree is at most the stop degree and Lambda's at most p minus it.
TEST(Euclid, KeepsItsInvariantsOnArbitrarySyndromes) {
  std::mt19937 rng(12);
  for (const auto& [mask, p] :
       {std::pair{0xBu, 6}, std::pair{0x13u, 8}, std::pair{0x11Du, 254}, std::pair{0x11Du, 32}, std::pair{0x89u, 1}}) {
    const Field gf(mask);
    for (int trial = 0; trial < 40; ++trial) {
      Bytes syndromes(static_cast<std::size_t>(p) + 1);
      for (auto& b : syndromes) b = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(gf.q()));
      syndromes[0] = 1;
      while (syndromes.size() > 1 && syndromes.back() == 0) syndromes.pop_back();
      // rho sets just the stop degree here; no erasure locator is multiplied in, because the
      // invariants hold for any T with these bounds. The stop degree thus ranges from p / 2,
      // rounded down, to p.
      const int rho = static_cast<int>(rng() % static_cast<unsigned>(p + 1));
      const int stop = (rho + p) / 2;
      Operand lambda(gf, p + 1), omega(gf, p + 1), t(gf, p + 1, syndromes), d(gf, p + 2, powerOfX(p + 1));
      voks::rsEuclid(*lambda, *omega, *t, *d, stop);
      const Bytes result = coeffsOf(*lambda);
      // Compared without normalising, as both sides carry the same constant factor. syndromes is
      // the test's own copy, so nothing the solver does to t affects the check.
      ASSERT_EQ(mulMod(gf, result, syndromes, static_cast<std::size_t>(p) + 1), coeffsOf(*omega));
      ASSERT_LE((*omega).degree, stop);
      // Each division moves degree from the remainder to the multiplier. For p = 8 and rho = 3 the
      // stop degree is 5, which leaves Lambda a degree of at most 3.
      ASSERT_LE((*lambda).degree, p - stop);
    }
  }
}

}  // namespace
