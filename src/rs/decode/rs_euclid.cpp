// The remainders rotate through the three slots t, d and omega, so none is
// ever copied; each step divides the older remainder by the newer one, with
// the quotient in lambda. The Bezout factors of T follow the recursion
// sigma_new = quotient sigma_cur + sigma_prev, in local storage.
#include "rs/decode/rs_euclid.hpp"

#include <array>
#include <utility>

namespace voks {
namespace {

constexpr std::int32_t kBezoutSlots = 256;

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
  const PolyGF_8u& advance(const PolyGF_8u& quotient) {
    polyMulKernel(next_, quotient, cur_);
    polyAddKernel(next_, next_, prev_);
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
  BezoutFactors sigma(t.field);
  PolyGF_8u* dividend = &d;
  PolyGF_8u* divisor = &t;
  PolyGF_8u* remainder = &omega;
  for (std::int32_t step = 1; divisor->degree > stop; ++step) {
    polyDivKernel(lambda, *remainder, *dividend, *divisor);
    const PolyGF_8u& next = sigma.advance(lambda);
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
