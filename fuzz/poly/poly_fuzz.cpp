// Polynomial operations on arbitrary objects: any capacities, stored degrees
// and coefficient bytes (also those not below q, written through the live
// reference), any shift counts and points. Every call must stay inside the
// objects and the field's tables (the sanitizers watch), answer one of its
// documented statuses, and leave its destinations untouched when it fails.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "voks.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kMasks[] = {0x3, 0x7, 0x13, 0x11D, 0x11B};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_, pos_ = 0;
};

void require(bool condition) {
  if (!condition) std::abort();
}

// A polynomial of capacity 1..64 holding raw bytes at a stored degree.
struct Poly {
  Bytes block;
  Poly(const GFContext_8u* gf, Input& in) {
    const int maxDegree = in.byte() % 64;
    block.resize(static_cast<std::size_t>(maxDegree) + 33);
    require(voksPolyGFInit_8u(gf, maxDegree, get()) == vokOk);
    const int degree = in.byte() % (maxDegree + 1);
    require(voksPolyGFSetDegree_8u(degree, get()) == vokOk);
    std::uint8_t* coeffs = nullptr;
    require(voksPolyGFGetRef_8u(&coeffs, nullptr, nullptr, get()) == vokOk);
    const std::uint8_t limit = in.byte();  // sometimes small, to reach q and below
    for (int i = 0; i <= maxDegree; ++i) coeffs[i] = limit == 0 ? in.byte() : static_cast<std::uint8_t>(in.byte() % limit);
  }
  PolyGF_8u* get() { return reinterpret_cast<PolyGF_8u*>(block.data()); }
};

template <typename Call>
void checked(Call call, std::initializer_list<Poly*> destinations) {
  std::vector<Bytes> before;
  for (Poly* p : destinations) before.push_back(p->block);
  const VokResult status = call();
  require(status == vokOk || status == vokErrLength || status == vokErrOutOfRange || status == vokErrShift ||
          status == vokErrBadArg || status == vokErrMemAlloc);
  if (status == vokOk) return;
  std::size_t i = 0;
  for (Poly* p : destinations) require(p->block == before[i++]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::uint32_t mask = kMasks[in.byte() % std::size(kMasks)];
  const int m = 31 - __builtin_clz(mask);
  Bytes field(static_cast<std::size_t>(2 * (1 << m) + 40));
  std::uint8_t generator[9] = {};
  for (int i = 0; i <= m; ++i) generator[i] = (mask >> i) & 1;
  auto* gf = reinterpret_cast<GFContext_8u*>(field.data());
  require(voksGFInit_8u(m, generator, gf) == vokOk);

  Poly a(gf, in), b(gf, in), r(gf, in), s(gf, in);
  const std::int32_t shift = static_cast<std::int8_t>(in.byte());
  const std::uint8_t x = in.byte();
  std::uint8_t value = 0;
  std::int32_t answer = 0;
  std::uint8_t roots[64];
  std::int32_t count = 0;
  checked([&] { return voksPolyGFAdd_8u(a.get(), b.get(), r.get()); }, {&r});
  checked([&] { return voksPolyGFMul_8u(a.get(), b.get(), r.get()); }, {&r});
  checked([&] { return voksPolyGFShlC_8u(a.get(), shift, r.get()); }, {&r});
  checked([&] { return voksPolyGFShrC_8u(a.get(), shift, r.get()); }, {&r});
  checked([&] { return voksPolyGFDerive_8u(a.get(), r.get()); }, {&r});
  checked([&] { return voksPolyGFCopy_8u(a.get(), r.get()); }, {&r});
  checked([&] { return voksPolyGFDiv_8u(a.get(), b.get(), r.get(), s.get()); }, {&r, &s});
  checked([&] { return voksPolyGFMod_8u(a.get(), b.get(), r.get()); }, {&r});
  checked([&] { return voksPolyGFGCD_8u(a.get(), b.get(), r.get()); }, {&r});
  checked([&] { return voksPolyGFGCD_8u(a.get(), b.get(), a.get()); }, {&a});
  checked([&] { return voksPolyGFValue_8u(a.get(), x, &value); }, {});
  checked([&] { return voksPolyGFRoots_8u(b.get(), roots, &count); }, {});
  checked([&] { return voksPolyGFIrreducible_8u(a.get(), &answer); }, {});
  checked([&] { return voksPolyGFPrimitive_8u(b.get(), shift & 1, &answer); }, {});
  return 0;
}
