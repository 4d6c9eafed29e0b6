// The locator Lambda_0 + Lambda_1 x + ... + Lambda_d x^d vanishes at 1 / X
// exactly when X is a root of its reversal, which divided by Lambda_0 is
// the monic X^d + a_1 X^(d-1) + ... + a_d (Lambda_0 = 0 puts a root at 0,
// no position of the code). Over a field of characteristic 2 (degree 1 is
// solved on the locator itself, below, and degree 2 by rsQuadraticRoots
// with the composite tables):
//
// - w^2 + u w + v with w = u s is s^2 + s = v / u^2, whose roots a table
//   gives;
// - X^3 + a X^2 + b X + c with X = Y + a is Y^3 + p Y + q, p = a^2 + b and
//   q = a b + c; with Y = sqrt(p) Z it is Z^3 + Z = q / p^(3/2), whose
//   roots a table gives, and with p = 0 the roots are q's cube roots;
// - X^4 + a X^3 + b X^2 + c X + d with X = Y + k, k^2 = c / a, loses its
//   linear term, and with Y = 1 / W becomes affine: W^4 + B W^2 + C W + D.
//   That splits as (W^2 + u W + v)(W^2 + u W + v') with u a root of the
//   cubic u^3 + B u + C, v + v' = C / u and v v' = D: three quadratics.
//   (With a = 0 the quartic is affine already.)
//
// Every step either keeps all roots distinct or finds a double root, so the
// d values come out distinct exactly when the locator has d distinct roots.
#include "rs/gf256/decode/rs_accelerated_roots.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "rs/decode/rs_quadratic_roots.hpp"
#include "rs/gf256/field/composite_cubic.hpp"
#include "rs/gf256/field/composite_quadratic.hpp"
#include "rs/gf256/field/gf256_exponents.hpp"

namespace voks {
namespace {

// Products, quotients and roots of composite bytes by the row's logarithms.
// The solvers below keep the logarithms of the non-zero values they reuse,
// so that each step costs one look-up and the chain of dependent look-ups
// from the coefficients to the roots stays short.
class CompositeLogs {
 public:
  explicit CompositeLogs(const RSDecodeContext_8u& rs) : exp_(rs.compositeExp), log_(rs.compositeLog) {}

  std::uint8_t mul(std::uint8_t a, std::uint8_t b) const {
    return a == 0 || b == 0 ? std::uint8_t{0} : exp_[mod255(log_[a] + log_[b])];
  }
  // b != 0
  std::uint8_t div(std::uint8_t a, std::uint8_t b) const {
    return a == 0 ? std::uint8_t{0} : exp_[mod255(log_[a] + 255u - log_[b])];
  }
  std::uint32_t log(std::uint8_t a) const { return log_[a]; }  // 0xFF for 0
  std::uint8_t exp(std::uint32_t e) const { return exp_[e % 255u]; }
  // beta^(l / 2): squaring is one-to-one, so every byte has one square root.
  static std::uint32_t halfLog(std::uint32_t l) { return (l % 2 == 0 ? l : l + 255u) / 2; }

 private:
  const std::uint8_t* exp_;
  const std::uint8_t* log_;
};

// The two roots of w^2 + u w + v, u = beta^logU (logU < 255), or false when
// it has none:
// with w = u s, s^2 + s = v / u^2.
bool quadraticRoots(std::array<std::uint8_t, 2>& w, std::uint32_t logU, std::uint8_t v, const CompositeLogs& f) {
  const std::uint8_t s = compositeQuadraticRoot[v == 0 ? 0 : f.exp(f.log(v) + 510u - 2 * logU)];
  if (s == kNoQuadraticRoot) return false;
  w = {s == 0 ? std::uint8_t{0} : f.exp(logU + f.log(s)), f.exp(logU + f.log(static_cast<std::uint8_t>(s ^ 1u)))};
  return true;
}

// The three distinct roots of y^3 + p y + q, or false: with y = sqrt(p) z,
// z^3 + z = q / p^(3/2).
bool depressedCubicRoots(std::array<std::uint8_t, 3>& y, std::uint8_t p, std::uint8_t q, const CompositeLogs& f) {
  if (q == 0) return false;  // 0 and a double root sqrt(p)
  const std::uint32_t logQ = f.log(q);
  if (p == 0) {
    if (logQ % 3 != 0) return false;  // q is no cube
    y = {f.exp(logQ / 3), f.exp(logQ / 3 + 85), f.exp(logQ / 3 + 170)};
    return true;
  }
  const std::uint32_t logP = f.log(p), logS = CompositeLogs::halfLog(logP);
  const CubicRootPair z = compositeCubicRoots[f.exp(logQ + 510u - logP - logS)];
  if (z.first == 0) return false;
  y = {f.exp(logS + f.log(z.first)), f.exp(logS + f.log(z.second)),
       f.exp(logS + f.log(static_cast<std::uint8_t>(z.first ^ z.second)))};
  return true;
}

// The four distinct roots of w^4 + b w^2 + c w + d, c and d not 0, or false.
// A quartic with four distinct roots has them summing to 0, so its cubic's
// roots, the sums of two of them, are distinct too.
bool affineQuarticRoots(std::array<std::uint8_t, 4>& w, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                        const CompositeLogs& f) {
  std::array<std::uint8_t, 3> u;
  std::array<std::uint8_t, 2> v, low, high;
  if (!depressedCubicRoots(u, b, c, f)) return false;
  const std::uint32_t logU = f.log(u[0]);
  if (!quadraticRoots(v, mod255(f.log(c) + 255u - logU), d, f) || !quadraticRoots(low, logU, v[0], f) ||
      !quadraticRoots(high, logU, v[1], f))
    return false;
  w = {low[0], low[1], high[0], high[1]};
  return true;
}

// The four distinct roots of x^4 + a x^3 + b x^2 + c x + d, d not 0, or false.
bool quarticRoots(std::array<std::uint8_t, 4>& x, const std::uint8_t* a, const CompositeLogs& f) {
  if (a[1] == 0) return a[3] != 0 && affineQuarticRoots(x, a[2], a[3], a[4], f);  // c = 0: a square
  const std::uint32_t logA = f.log(a[1]);
  std::uint8_t k = 0, atK = a[4], b = a[2];  // c = 0: no shift
  if (a[3] != 0) {
    const std::uint32_t logC = f.log(a[3]), logK = CompositeLogs::halfLog(mod255(logC + 255u - logA));
    // The quartic at k, its terms' powers of k independent of one another.
    k = f.exp(logK);
    atK = static_cast<std::uint8_t>(f.exp(4 * logK) ^ f.exp(logA + 3 * logK) ^ f.mul(a[2], f.exp(2 * logK)) ^
                                    f.exp(logC + logK) ^ a[4]);
    b = static_cast<std::uint8_t>(f.exp(logA + logK) ^ a[2]);
  }
  if (atK == 0) return false;  // y = 0 is a double root
  const std::uint32_t logAtK = f.log(atK);
  if (!affineQuarticRoots(x, b == 0 ? std::uint8_t{0} : f.exp(f.log(b) + 255u - logAtK), f.exp(logA + 255u - logAtK),
                          f.exp(255u - logAtK), f))
    return false;
  for (std::uint8_t& root : x) root = static_cast<std::uint8_t>(f.exp(255u - f.log(root)) ^ k);
  return true;
}

// The distinct roots X of the monic a[0] = 1, a[1 .. d], d = 3 or 4, highest
// power first, into x; false when there are fewer than d.
bool monicRoots(std::uint8_t* x, const std::uint8_t* a, std::int32_t degree, const CompositeLogs& f) {
  if (degree == 4) {
    std::array<std::uint8_t, 4> roots;
    if (!quarticRoots(roots, a, f)) return false;
    std::copy(roots.begin(), roots.end(), x);
    return true;
  }
  std::array<std::uint8_t, 3> y;
  const auto p = static_cast<std::uint8_t>(f.mul(a[1], a[1]) ^ a[2]);
  const auto q = static_cast<std::uint8_t>(f.mul(a[1], a[2]) ^ a[3]);
  if (!depressedCubicRoots(y, p, q, f)) return false;
  for (std::size_t i = 0; i < 3; ++i) x[i] = static_cast<std::uint8_t>(y[i] ^ a[1]);
  return true;
}

// Degree 1: Lambda_0 + Lambda_1 x vanishes at the inverse of X = Lambda_1 /
// Lambda_0.
std::int32_t linearRoot(std::uint8_t* roots, const PolyGF_8u& locator, const CompositeLogs& f, std::uint32_t n) {
  const std::uint32_t e = mod255(f.log(locator.coeffs[1]) + 255u - f.log(locator.coeffs[0]));
  if (e >= n) return 0;
  roots[0] = static_cast<std::uint8_t>(e);
  return 1;
}

}  // namespace

std::int32_t rsLocatorRootsByFormula(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  const CompositeLogs f(rs);
  const std::int32_t degree = locator.degree;
  const std::uint8_t lead = locator.coeffs[0];
  const auto n = static_cast<std::uint32_t>(rs.n);
  if (lead == 0) return 0;
  if (degree == 1) return linearRoot(roots, locator, f, n);
  if (degree == 2)
    return rsQuadraticRoots(roots, locator.coeffs, rs.n, compositeQuadraticRoot.data(), rs.compositeExp,
                            rs.compositeLog, 255u);
  std::array<std::uint8_t, kLargestFormulaDegree + 1> monic;
  for (std::int32_t i = 0; i <= degree; ++i) monic[static_cast<std::size_t>(i)] = f.div(locator.coeffs[i], lead);
  std::array<std::uint8_t, kLargestFormulaDegree> x;
  if (!monicRoots(x.data(), monic.data(), degree, f)) return 0;
  // No root is 0, as their product a_d is not; log 0 would be 0xFF >= n.
  const auto count = static_cast<std::size_t>(degree);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t e = f.log(x[i]);
    if (e >= n) return 0;
    roots[i] = static_cast<std::uint8_t>(e);
  }
  std::sort(roots, roots + count, std::greater<>());
  return degree;
}

}  // namespace voks
