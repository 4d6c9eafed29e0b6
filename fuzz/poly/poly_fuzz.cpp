// Polynomial operations against a schoolbook model of every object. Four
// polynomials over up to three fields (mixed freely), capacities 1..300,
// stored degrees with leading zeros and coefficient bytes not below q
// (written through the live reference); then a sequence of operations with
// any operands, in place wherever the header allows it. After every call the
// status must be the one the model owes, a failed call must leave every
// destination block as it was, and every object must hold exactly the
// model's degree, field and coefficients. Every object sits at an odd
// address.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "poly/schoolbook.hpp"
#include "support/fuzz_input.hpp"
#include "support/odd_blocks.hpp"
#include "voks.h"

namespace {

using namespace voks_fuzz;
using voks_test::Coeffs;
using Bytes = std::vector<std::uint8_t>;
using voks_test::Schoolbook;

constexpr std::uint32_t kGenerators[] = {0x3, 0x7, 0x13, 0x25, 0x11D, 0x11B};
constexpr int kMaxCapacity = 300;
constexpr int kGcdWorkDegree = 255;

struct Field {
  const GFContext_8u* context;
  Schoolbook ref;
  int q() const { return ref.q(); }
};

// What an object must hold: its field, its capacity, and its coefficients
// 0..degree as stored (degree = size - 1).
struct Model {
  int field;
  int capacity;
  Coeffs c;
  int degree() const { return static_cast<int>(c.size()) - 1; }
};

int normalisedDegree(const Coeffs& c) { return static_cast<int>(Schoolbook::trimmed(c).size()) - 1; }

bool allBelow(const Coeffs& c, int q) {
  return std::all_of(c.begin(), c.end(), [q](std::uint8_t b) { return b < q; });
}

// The division of the library on stored degrees: a zero leading divisor
// coefficient counts as 1; a short dividend is its own remainder as stored;
// the quotient of a long division keeps degree n - t.
struct Division {
  Coeffs quotient, remainder;
};
Division divide(const Schoolbook& ref, const Coeffs& a, const Coeffs& b) {
  const int n = static_cast<int>(a.size()) - 1, t = static_cast<int>(b.size()) - 1;
  const std::uint8_t lead = b.back() == 0 ? 1 : ref.inverse(b.back());
  if (t == 0) return {ref.scaled(a, lead), {0}};
  if (t > n) return {{0}, a};
  Coeffs r = a, q(static_cast<std::size_t>(n - t) + 1);
  for (int k = n; k >= t; --k) {
    const std::uint8_t c = ref.mul(r[static_cast<std::size_t>(k)], lead);
    q[static_cast<std::size_t>(k - t)] = c;
    for (int i = 0; i < t; ++i) r[static_cast<std::size_t>(k - t + i)] ^= ref.mul(c, b[static_cast<std::size_t>(i)]);
  }
  r.resize(static_cast<std::size_t>(t));
  return {q, Schoolbook::trimmed(r)};
}

// Euclid's sequence on the normalised sources; the last non-zero remainder.
Coeffs euclidGcd(const Schoolbook& ref, Coeffs a, Coeffs b) {
  a = Schoolbook::trimmed(a);
  b = Schoolbook::trimmed(b);
  while (!Schoolbook::isZero(b)) {
    Coeffs r = divide(ref, a, b).remainder;
    a = b;
    b = r;
  }
  return a;
}

class Session {
 public:
  Session(Input& in) : in_(in), blocks_(in) {
    const int fieldCount = 1 + in.below(3);
    for (int i = 0; i < fieldCount; ++i) addField(kGenerators[in.below(static_cast<int>(std::size(kGenerators)))]);
    for (auto& p : polys_) p = makePoly();
  }

  void run() {
    for (int steps = 0; steps < 24 && in_.byte() % 8 != 0; ++steps) step();
  }

 private:
  struct Object {
    PolyGF_8u* p;
    std::size_t size;
    Model model;
  };

  void addField(std::uint32_t mask) {
    const int m = voks_test::binaryDegree(mask);
    auto* gf = blocks_.object<GFContext_8u>([m](std::int32_t* s) { return voksGFGetSize_8u(m, s); });
    require(voksGFInit_8u(m, voks_test::binaryCoefficients(mask, m).data(), gf) == vokOk);
    fields_.push_back({gf, Schoolbook(mask)});
  }

  Object makePoly() {
    const int field = in_.below(static_cast<int>(fields_.size()));
    const int maxDegree = in_.byte() & 0x80 ? in_.below(kMaxCapacity) : in_.below(12);
    std::int32_t size = 0;
    require(voksPolyGFGetSize_8u(maxDegree, &size) == vokOk && size == maxDegree + 33);
    auto* p = reinterpret_cast<PolyGF_8u*>(blocks_.bytes(static_cast<std::size_t>(size)));
    require(voksPolyGFInit_8u(fields_[static_cast<std::size_t>(field)].context, maxDegree, p) == vokOk);
    Object o{p, static_cast<std::size_t>(size), {field, maxDegree + 1, {0}}};
    // Raw bytes through the live reference, or checked ones via SetCoeffs.
    const int degree = in_.below(maxDegree + 1);
    require(voksPolyGFSetDegree_8u(degree, p) == vokOk);
    std::uint8_t* coeffs = nullptr;
    require(voksPolyGFGetRef_8u(&coeffs, nullptr, nullptr, p) == vokOk);
    // Coefficients from the input, or, so that long polynomials cost a few
    // input bytes, from a sequence seeded by it; raw bytes or below q.
    const int q = fields_[static_cast<std::size_t>(field)].q();
    const std::uint8_t fill = in_.byte();
    std::uint32_t state = in_.byte();
    const auto next = [&]() -> std::uint8_t {
      if (!(fill & 2)) return in_.byte();
      state = state * 1103515245u + 12345u;
      return static_cast<std::uint8_t>(state >> 16);
    };
    for (int i = 0; i <= degree; ++i) coeffs[i] = fill & 1 ? next() : static_cast<std::uint8_t>(next() % q);
    o.model.c.assign(coeffs, coeffs + degree + 1);
    return o;
  }

  Object& pick() { return polys_[in_.byte() % polys_.size()]; }
  const Field& fieldOf(const Object& o) const { return fields_[static_cast<std::size_t>(o.model.field)]; }

  // Every object against its model.
  void verifyAll() {
    for (Object& o : polys_) {
      std::uint8_t* coeffs = nullptr;
      std::int32_t degree = -1;
      const GFContext_8u* gf = nullptr;
      require(voksPolyGFGetRef_8u(&coeffs, &degree, &gf, o.p) == vokOk);
      require(degree == o.model.degree() && gf == fieldOf(o).context);
      require(std::equal(o.model.c.begin(), o.model.c.end(), coeffs));
    }
  }

  // Runs one call: the status must be `expected`; on success the
  // destinations take their new models, on failure their blocks keep every
  // byte.
  void expect(const std::function<VokResult()>& call, VokResult expected,
              std::initializer_list<std::pair<Object*, Model>> results) {
    std::vector<Bytes> before;
    for (const auto& [o, model] : results) before.push_back(OddBlocks::snapshot(o->p, o->size));
    require(call() == expected);
    std::size_t i = 0;
    for (const auto& [o, model] : results) {
      if (expected == vokOk) o->model = model;
      else require(OddBlocks::unchanged(o->p, before[i]));
      ++i;
    }
    verifyAll();
  }

  static Model with(const Model& base, Coeffs c) { return {base.field, base.capacity, std::move(c)}; }
  static Model withField(const Model& base, int field, Coeffs c) { return {field, base.capacity, std::move(c)}; }

  void step() {
    switch (in_.byte() % 14) {
      case 0: return setCoeffs();
      case 1: return setDegree();
      case 2: return copy();
      case 3: return sum();
      case 4: return product();
      case 5: return shiftUp();
      case 6: return shiftDown();
      case 7: return derivative();
      case 8: return value();
      case 9: return division();
      case 10: return remainder();
      case 11: return gcd();
      case 12: return irreducibility();
      default: return rootsAndPrimitivity();
    }
  }

  void setCoeffs() {
    Object& r = pick();
    const std::int32_t degree = static_cast<std::int8_t>(in_.byte()) + (in_.byte() & 1 ? 200 : 0);
    Coeffs c(static_cast<std::size_t>(std::max(degree, 0)) + 1);
    const bool raw = in_.byte() & 1;
    for (auto& b : c) b = raw ? in_.byte() : static_cast<std::uint8_t>(in_.below(fieldOf(r).q()));
    const VokResult status = degree < 0 || degree >= r.model.capacity ? vokErrBadArg
                             : !allBelow(c, fieldOf(r).q())          ? vokErrOutOfRange
                                                                     : vokOk;
    expect([&] { return voksPolyGFSetCoeffs_8u(c.data(), degree, r.p); }, status, {{&r, with(r.model, c)}});
  }

  void setDegree() {
    Object& r = pick();
    const std::int32_t degree = static_cast<std::int8_t>(in_.byte()) + (in_.byte() & 1 ? 200 : 0);
    Coeffs c = r.model.c;
    c.resize(static_cast<std::size_t>(std::max(degree, 0)) + 1, 0);
    const VokResult status = degree < 0 || degree >= r.model.capacity ? vokErrBadArg : vokOk;
    expect([&] { return voksPolyGFSetDegree_8u(degree, r.p); }, status, {{&r, with(r.model, c)}});
  }

  void copy() {
    Object &a = pick(), &r = pick();
    const Coeffs c = Schoolbook::trimmed(a.model.c);
    const VokResult status = normalisedDegree(c) >= r.model.capacity ? vokErrLength : vokOk;
    expect([&] { return voksPolyGFCopy_8u(a.p, r.p); }, status, {{&r, withField(r.model, a.model.field, c)}});
  }

  void sum() {
    Object &a = pick(), &b = pick(), &r = pick();
    const Coeffs c = fieldOf(a).ref.sum(a.model.c, b.model.c);
    const VokResult status = std::max(a.model.degree(), b.model.degree()) >= r.model.capacity ? vokErrLength : vokOk;
    const auto op = in_.byte() & 1 ? voksPolyGFAdd_8u : voksPolyGFSub_8u;
    expect([&] { return op(a.p, b.p, r.p); }, status, {{&r, with(r.model, c)}});
  }

  // Multiplying operations refuse bytes not below the first source's q first.
  bool multipliable(const Object& a, const Object* b = nullptr) const {
    const int q = fieldOf(a).q();
    return allBelow(a.model.c, q) && (b == nullptr || allBelow(b->model.c, q));
  }

  void product() {
    Object &a = pick(), &b = pick(), &r = pick();
    if (&r == &a || &r == &b) return;  // the product needs a third object
    const VokResult status = !multipliable(a, &b)                                       ? vokErrOutOfRange
                             : a.model.degree() + b.model.degree() >= r.model.capacity ? vokErrLength
                                                                                       : vokOk;
    const Coeffs c = status == vokOk ? fieldOf(a).ref.product(a.model.c, b.model.c) : Coeffs{0};
    expect([&] { return voksPolyGFMul_8u(a.p, b.p, r.p); }, status, {{&r, with(r.model, c)}});
  }

  std::int32_t shiftCount() { return in_.byte() & 0x80 ? in_.word() % 400 : in_.below(8); }

  void shiftUp() {
    Object &a = pick(), &r = pick();
    const std::int32_t n = shiftCount();
    Coeffs c(static_cast<std::size_t>(std::max(n, 0)), 0);
    c.insert(c.end(), a.model.c.begin(), a.model.c.end());
    const VokResult status = n < 0 ? vokErrShift : a.model.degree() + n >= r.model.capacity ? vokErrLength : vokOk;
    expect([&] { return voksPolyGFShlC_8u(a.p, n, r.p); }, status, {{&r, with(r.model, Schoolbook::trimmed(c))}});
  }

  void shiftDown() {
    Object &a = pick(), &r = pick();
    const std::int32_t n = shiftCount();
    const Coeffs c = n < 0 || n > a.model.degree() ? Coeffs{0} : Coeffs(a.model.c.begin() + n, a.model.c.end());
    const VokResult status = n < 0 ? vokErrShift : a.model.degree() - n >= r.model.capacity ? vokErrLength : vokOk;
    expect([&] { return voksPolyGFShrC_8u(a.p, n, r.p); }, status, {{&r, with(r.model, Schoolbook::trimmed(c))}});
  }

  void derivative() {
    Object &a = pick(), &r = pick();
    Coeffs c{0};
    if (a.model.degree() > 0) {
      c.assign(a.model.c.begin() + 1, a.model.c.end());
      for (std::size_t i = 1; i < c.size(); i += 2) c[i] = 0;  // even powers of x lose their term
    }
    const VokResult status = a.model.degree() > r.model.capacity ? vokErrLength : vokOk;
    expect([&] { return voksPolyGFDerive_8u(a.p, r.p); }, status, {{&r, with(r.model, Schoolbook::trimmed(c))}});
  }

  void value() {
    Object& a = pick();
    const std::uint8_t x = in_.byte() & 1 ? in_.byte() : static_cast<std::uint8_t>(in_.below(fieldOf(a).q()));
    std::uint8_t* result = blocks_.bytes(1);
    const VokResult status = x >= fieldOf(a).q() || !multipliable(a) ? vokErrOutOfRange : vokOk;
    expect([&] { return voksPolyGFValue_8u(a.p, x, result); }, status, {});
    require(*result == (status == vokOk ? fieldOf(a).ref.value(a.model.c, x) : 0xA5));
  }

  void division() {
    Object &a = pick(), &b = pick(), &q = pick(), &r = pick();
    if (&q == &r || &q == &a || &q == &b || &r == &a || &r == &b) return;  // four distinct objects
    const VokResult status = !multipliable(a, &b)                                   ? vokErrOutOfRange
                             : a.model.degree() - b.model.degree() >= q.model.capacity ? vokErrLength
                             : b.model.degree() >= r.model.capacity                 ? vokErrLength
                                                                                    : vokOk;
    const Division d = status == vokOk ? divide(fieldOf(a).ref, a.model.c, b.model.c) : Division{{0}, {0}};
    expect([&] { return voksPolyGFDiv_8u(a.p, b.p, q.p, r.p); }, status,
           {{&q, with(q.model, d.quotient)}, {&r, with(r.model, d.remainder)}});
  }

  void remainder() {
    Object &a = pick(), &b = pick(), &r = pick();
    if (&r == &a || &r == &b) return;
    const VokResult status = !multipliable(a, &b) ? vokErrOutOfRange
                             : b.model.degree() >= r.model.capacity ? vokErrLength
                                                                    : vokOk;
    const Coeffs c = status == vokOk ? divide(fieldOf(a).ref, a.model.c, b.model.c).remainder : Coeffs{0};
    expect([&] { return voksPolyGFMod_8u(a.p, b.p, r.p); }, status, {{&r, with(r.model, c)}});
  }

  void gcd() {
    Object &a = pick(), &b = pick();
    Object& r = in_.byte() % 3 == 0 ? a : pick();  // the result may be either source
    const int da = normalisedDegree(a.model.c), db = normalisedDegree(b.model.c);
    const bool aZero = Schoolbook::isZero(a.model.c), bZero = Schoolbook::isZero(b.model.c);
    const int cap = r.model.capacity;
    const bool fits = da <= kGcdWorkDegree && db <= kGcdWorkDegree &&
                      std::min(a.model.degree(), b.model.degree()) < cap && (!aZero || db < cap) && (!bZero || da < cap);
    const VokResult status = !multipliable(a, &b) ? vokErrOutOfRange : !fits ? vokErrLength : vokOk;
    const Coeffs c = status == vokOk ? euclidGcd(fieldOf(a).ref, a.model.c, b.model.c) : Coeffs{0};
    expect([&] { return voksPolyGFGCD_8u(a.p, b.p, r.p); }, status, {{&r, withField(r.model, a.model.field, c)}});
  }

  // Has a root in its field (0 included), by the schoolbook value.
  bool hasRoot(const Object& a) const {
    for (int x = 0; x < fieldOf(a).q(); ++x)
      if (fieldOf(a).ref.value(a.model.c, static_cast<std::uint8_t>(x)) == 0) return true;
    return false;
  }

  // Decided by the model for constants, degree 1, and degrees 2 and 3 (no
  // root in the field); above, only a polynomial with a root is known
  // reducible. Leading zeros change what is tested, so the answer is only
  // checked for normalised polynomials.
  std::optional<int> knownIrreducibility(const Object& a) const {
    const int d = normalisedDegree(a.model.c);
    if (d == 0) return 0;
    if (d != a.model.degree()) return std::nullopt;
    if (d == 1) return 1;
    if (hasRoot(a)) return 0;
    return d <= 3 ? std::optional<int>(1) : std::nullopt;
  }

  void irreducibility() {
    Object& a = pick();
    std::int32_t answer = -1;
    const VokResult status = multipliable(a) ? vokOk : vokErrOutOfRange;
    expect([&] { return voksPolyGFIrreducible_8u(a.p, &answer); }, status, {});
    if (status != vokOk) return require(answer == -1);
    require(answer == 0 || answer == 1);
    if (const auto known = knownIrreducibility(a)) require(answer == *known);
  }

  // Binary polynomials over GF(2) up to degree 16: primitive when
  // irreducible of degree >= 2 with x of order 2^d - 1.
  std::optional<int> knownPrimitivity(const Object& a) const {
    const int d = a.model.degree();
    if (normalisedDegree(a.model.c) == 0) return 0;
    if (fieldOf(a).q() != 2 || a.model.c.back() == 0 || d > 16) return std::nullopt;
    std::uint64_t mask = 0;
    for (int i = d; i >= 0; --i) mask = mask << 1 | a.model.c[static_cast<std::size_t>(i)];
    if (d < 2 || !voks_test::binaryIsIrreducible(mask)) return 0;
    return voks_test::binaryOrder(2, mask) == (1u << d) - 1 ? 1 : 0;
  }

  void rootsAndPrimitivity() {
    Object& a = pick();
    const Field& f = fieldOf(a);
    std::array<std::uint8_t, 255> roots;
    roots.fill(0xA5);
    std::int32_t count = -1;
    const VokResult status = multipliable(a) ? vokOk : vokErrOutOfRange;
    expect([&] { return voksPolyGFRoots_8u(a.p, roots.data(), &count); }, status, {});
    if (status == vokOk) {
      Coeffs expected;
      for (int x = 1; x < f.q() && static_cast<int>(expected.size()) < a.model.degree(); ++x)
        if (f.ref.value(a.model.c, static_cast<std::uint8_t>(x)) == 0) expected.push_back(static_cast<std::uint8_t>(x));
      require(count == static_cast<int>(expected.size()) && std::equal(expected.begin(), expected.end(), roots.begin()));
    }

    const std::int32_t declared = in_.byte() % 3;
    std::int32_t answer = -1;
    const bool constant = normalisedDegree(a.model.c) == 0;
    const bool binary = std::all_of(a.model.c.begin(), a.model.c.end(), [](std::uint8_t b) { return b <= 1; });
    const VokResult primitivity = status != vokOk                              ? status
                                  : constant                                   ? vokOk
                                  : !binary || a.model.degree() > 32           ? vokErrBadArg
                                                                               : vokOk;
    expect([&] { return voksPolyGFPrimitive_8u(a.p, declared, &answer); }, primitivity, {});
    if (primitivity != vokOk) return require(answer == -1);
    if (declared != 1)
      if (const auto known = knownPrimitivity(a)) require(answer == *known);
  }

  Input& in_;
  OddBlocks blocks_;
  std::vector<Field> fields_;
  std::array<Object, 4> polys_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  Session session(in);
  session.run();
  return 0;
}
