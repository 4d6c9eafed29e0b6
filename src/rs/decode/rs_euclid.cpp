// The remainders rotate through the three slots t, d and omega, so none is
// ever copied; each step divides the older remainder by the newer one, with
// the quotient in lambda. The Bezout factors of T follow the recursion
// sigma_new = quotient sigma_cur + sigma_prev, in local storage. The long
// divisions and the products take their operands' logarithms once per step
// and every product from the branch-free tables of LogDomain.
#include "rs/decode/rs_euclid.hpp"

#include <array>
#include <cstring>
#include <utility>

#include "rs/decode/rs_log_domain.hpp"

namespace voks {
namespace {

constexpr std::int32_t kBezoutSlots = 256;

using Logs = std::array<std::uint16_t, 256>;

void takeLogs(Logs& out, const PolyGF_8u& p, const LogDomain& logs) {
  for (std::int32_t i = 0; i <= p.degree; ++i) out[static_cast<std::size_t>(i)] = logs.log(p.coeffs[i]);
}

// q, r := a / b by long division for 1 <= deg b <= deg a, b normalised; the
// remainder register lives in r's slots as in polyDivKernel, whose results
// this gives. A zero quotient digit has the logarithm of zero, so its
// products vanish without a test.
void longDivide(PolyGF_8u& q, PolyGF_8u& r, const PolyGF_8u& a, const PolyGF_8u& b, const LogDomain& logs) {
  const std::int32_t n = a.degree;
  const std::int32_t t = b.degree;
  const std::uint8_t* dividend = a.coeffs;
  std::uint8_t* reg = r.coeffs;
  std::uint8_t* digits = q.coeffs;
  Logs logB;
  takeLogs(logB, b, logs);
  const std::uint16_t logLeadInverse = logs.logInverse(b.coeffs[t]);
  std::memcpy(reg, dividend + n - t + 1, static_cast<std::size_t>(t));
  for (std::int32_t k = n; k >= t; --k) {
    const std::uint8_t c = logs.mulByLog(reg[t - 1], logLeadInverse);
    const std::uint16_t logC = logs.log(c);
    for (std::int32_t i = t - 1; i >= 1; --i) reg[i] = reg[i - 1] ^ logs.exp(logB[static_cast<std::size_t>(i)] + logC);
    reg[0] = dividend[k - t] ^ logs.exp(logB[0] + logC);
    digits[k - t] = c;
  }
  r.degree = t - 1;
  polyNormalise(r);
  q.degree = n - t;
}

// q, r := a / b, in every case as polyDivKernel.
void divide(PolyGF_8u& q, PolyGF_8u& r, const PolyGF_8u& a, const PolyGF_8u& b, const LogDomain& logs) {
  if (b.degree == 0 || b.degree > a.degree)
    polyDivKernel(q, r, a, b);
  else
    longDivide(q, r, a, b, logs);
}

// dst := a b + c, normalised.
void mulAdd(PolyGF_8u& dst, const PolyGF_8u& a, const PolyGF_8u& b, const PolyGF_8u& c, const LogDomain& logs) {
  const std::int32_t degree = a.degree + b.degree;
  Logs logA;
  takeLogs(logA, a, logs);
  std::uint8_t* out = dst.coeffs;
  std::memset(out, 0, static_cast<std::size_t>(degree) + 1);
  for (std::int32_t j = 0; j <= b.degree; ++j) {
    const std::uint8_t bj = b.coeffs[j];
    if (bj == 0) continue;
    const std::uint16_t logBj = logs.log(bj);
    for (std::int32_t i = 0; i <= a.degree; ++i) out[i + j] ^= logs.exp(logA[static_cast<std::size_t>(i)] + logBj);
  }
  dst.degree = degree;
  polyNormalise(dst);
  polyAddKernel(dst, dst, c);
}

class BezoutFactors {
 public:
  explicit BezoutFactors(const GFContext_8u* field)
      : prev_(polyView(field, slots_[0].data(), kBezoutSlots, 0)),
        cur_(polyView(field, slots_[1].data(), kBezoutSlots, 0)),
        next_(polyView(field, slots_[2].data(), kBezoutSlots, 0)) {
    prev_.coeffs[0] = 0;
    cur_.coeffs[0] = 1;
  }
  BezoutFactors(const BezoutFactors&) = delete;
  BezoutFactors& operator=(const BezoutFactors&) = delete;

  // The new factor quotient sigma_cur + sigma_prev, before the rotation.
  const PolyGF_8u& advance(const PolyGF_8u& quotient, const LogDomain& logs) {
    mulAdd(next_, quotient, cur_, prev_, logs);
    return next_;
  }
  // sigma_prev := sigma_cur, sigma_cur := the new factor.
  void rotate() {
    std::swap(prev_, cur_);
    std::swap(cur_, next_);
  }
  const PolyGF_8u& current() const { return cur_; }

 private:
  std::array<std::array<std::uint8_t, kBezoutSlots>, 3> slots_;
  PolyGF_8u prev_, cur_, next_;
};

}  // namespace

void rsEuclid(PolyGF_8u& lambda, PolyGF_8u& omega, PolyGF_8u& t, PolyGF_8u& d, std::int32_t stop,
              EuclidObserver* observer) {
  const LogTables tables(*t.field);
  const LogDomain& logs = tables.domain();
  BezoutFactors sigma(t.field);
  PolyGF_8u* dividend = &d;
  PolyGF_8u* divisor = &t;
  PolyGF_8u* remainder = &omega;
  for (std::int32_t step = 1; divisor->degree > stop; ++step) {
    divide(lambda, *remainder, *dividend, *divisor, logs);
    const PolyGF_8u& next = sigma.advance(lambda, logs);
    if (observer != nullptr) observer->divided({step, *dividend, *divisor, lambda, *remainder, next});
    sigma.rotate();
    PolyGF_8u* freed = dividend;
    dividend = divisor;
    divisor = remainder;
    remainder = freed;
  }
  polyCopyNormalised(*divisor, omega);
  polyCopyNormalised(sigma.current(), lambda);
}

}  // namespace voks
