// Caller blocks of any alignment: every exported function that takes a
// context, polynomial, message, codeword or work buffer runs with all of them
// starting 0..15 bytes past a 16-byte boundary, and must give exactly the
// results it gives at offset 0. Run under UndefinedBehaviorSanitizer, this
// also catches any misaligned access to a member of the packed layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "voks.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Hands out blocks that all start `offset` bytes past a 16-byte boundary,
// filled with 0xA5, and owns them. Also records what the calls return.
class Placement {
 public:
  explicit Placement(std::size_t offset) : offset_(offset) {}

  // The gap to the next 16-byte boundary is at most 15 bytes and offset_ adds at most 15 here, so
  // the 32 spare bytes hold both. A storage address ending in 3 needs 13 bytes; the outer % 16
  // turns the 16 of an aligned address into 0. The fixed fill makes bytes that a call leaves
  // unwritten the same at every offset.
  std::uint8_t* block(std::int32_t size) {
    // When blocks_ grows it moves the owning pointers, not the arrays, so blocks handed out
    // earlier stay where they are.
    auto& storage = blocks_.emplace_back(std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(size) + 32));
    const auto address = reinterpret_cast<std::uintptr_t>(storage.get());
    std::uint8_t* start = storage.get() + ((16 - address % 16) % 16) + offset_;
    std::fill_n(start, size, 0xA5);
    return start;
  }

  // Asks query for the size, records it and returns a block that holds only the fill pattern; the
  // caller still has to run the matching initialisation.
  template <typename Object, typename Query>
  Object* object(Query query) {
    std::int32_t size = 0;
    EXPECT_EQ(query(&size), vokOk);
    record(size);
    return reinterpret_cast<Object*>(block(size));
  }

  // Bit i of mask is the coefficient of x^i and the highest set bit gives the degree: 0x11D gives
  // m = 31 - 23 = 8 and uses all nine generator entries. mask must not be 0, for which the bit
  // count is undefined. The status is recorded, not asserted, so refused generators can be tried
  // as well.
  GFContext_8u* field(std::uint32_t mask) {
    const int m = 31 - __builtin_clz(mask);
    auto* gf = object<GFContext_8u>([m](std::int32_t* s) { return voksGFGetSize_8u(m, s); });
    std::uint8_t generator[9] = {};
    for (int i = 0; i <= m; ++i) generator[i] = (mask >> i) & 1;
    record(voksGFInit_8u(m, generator, gf));
    return gf;
  }

  // coeffs starts with the constant term and must not be empty, as its size less one is passed as
  // the degree.
  PolyGF_8u* poly(const GFContext_8u* gf, int maxDegree, const Bytes& coeffs) {
    auto* p = object<PolyGF_8u>([maxDegree](std::int32_t* s) { return voksPolyGFGetSize_8u(maxDegree, s); });
    record(voksPolyGFInit_8u(gf, maxDegree, p));
    record(voksPolyGFSetCoeffs_8u(coeffs.data(), static_cast<std::int32_t>(coeffs.size()) - 1, p));
    return p;
  }

  std::uint8_t* bytes(const Bytes& content) {
    std::uint8_t* start = block(static_cast<std::int32_t>(content.size()));
    std::copy(content.begin(), content.end(), start);
    return start;
  }

  // The transcript takes statuses, sizes and values but no addresses, since those differ between
  // placements by design.
  void record(std::int64_t value) { transcript_.push_back(value); }
  void record(const std::uint8_t* data, int count) { transcript_.insert(transcript_.end(), data, data + count); }
  // The stored degree and coefficients, read through the live reference.
  void record(PolyGF_8u* p) {
    std::uint8_t* coeffs = nullptr;
    std::int32_t degree = 0;
    record(voksPolyGFGetRef_8u(&coeffs, &degree, nullptr, p));
    record(degree);
    record(coeffs, degree + 1);
  }
  const std::vector<std::int64_t>& transcript() const { return transcript_; }

 private:
  std::size_t offset_;
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
  std::vector<std::int64_t> transcript_;
};

struct Code {
  int n, k;
  std::uint32_t mask;
  std::uint8_t firstRoot;
};
// Each n is q - 1 for its field, of 256, 32 and 16 elements. The last code has an odd number of
// parity symbols, 7.
constexpr Code kCodes[] = {{255, 223, 0x11D, 1}, {31, 19, 0x25, 2}, {15, 8, 0x13, 1}};

// Operands run over the byte range in steps of 3, so in the two smaller fields many of them are no
// field elements; their statuses and whatever r then holds count as results too.
void elementOperations(Placement& at) {
  for (const std::uint32_t mask : {0x11Du, 0x25u, 0x3u}) {
    const GFContext_8u* gf = at.field(mask);
    for (int a = 0; a < 256; a += 3) {
      const auto x = static_cast<std::uint8_t>(a);
      std::uint8_t r = 0;
      // The comma operator finishes the call before r is read. As two arguments of one call they
      // could be evaluated in either order.
      at.record(voksGFNeg_8u(x, &r, gf)), at.record(r);
      at.record(voksGFInv_8u(x, &r, gf)), at.record(r);
      // The exponents run from -100 to 155, so negative powers and the power of 0 with a negative
      // exponent occur.
      at.record(voksGFPow_8u(x, a - 100, &r, gf)), at.record(r);
      at.record(voksGFExpAlpha_8u(x, &r, gf)), at.record(r);
      at.record(voksGFLogAlpha_8u(x, &r, gf)), at.record(r);
      for (const std::uint8_t y : Bytes{0, 1, 2, 29, 30, 31, 200}) {
        at.record(voksGFAdd_8u(x, y, &r, gf)), at.record(r);
        at.record(voksGFSub_8u(x, y, &r, gf)), at.record(r);
        at.record(voksGFMul_8u(x, y, &r, gf)), at.record(r);
        // x is the divisor here, so its first value, 0, tries a division by zero.
        at.record(voksGFDiv_8u(y, x, &r, gf)), at.record(r);
      }
    }
  }
  at.field(0x11B);  // irreducible, not primitive
  at.field(0x1FF);  // reducible: refused
}

// The reproducer's objects: polynomials of capacity 4, and wider ones.
struct Polys {
  // Members are initialised in the order of declaration, so gf has to stay ahead of the
  // polynomials built over it.
  const GFContext_8u* gf;
  PolyGF_8u *a, *b, *r, *s, *wide;
  explicit Polys(Placement& at)
      : gf(at.field(0x11D)),
        a(at.poly(gf, 3, {1, 2, 3, 4})),
        b(at.poly(gf, 3, {5, 6})),
        r(at.poly(gf, 3, {0})),
        s(at.poly(gf, 3, {0})),
        wide(at.poly(gf, 300, {7, 0, 9, 1, 0, 0, 0, 0, 3})) {}
};

void objectOperations(Placement& at) {
  Polys p(at);
  at.record(voksPolyGFSetDegree_8u(2, p.a)), at.record(p.a);
  // Raising the degree again after lowering it shows which coefficient of x^3 comes back; the next
  // line restores a.
  at.record(voksPolyGFSetDegree_8u(3, p.a)), at.record(p.a);
  at.record(voksPolyGFSetCoeffs_8u(Bytes{1, 2, 3, 4}.data(), 3, p.a));
  at.record(voksPolyGFCopy_8u(p.b, p.r)), at.record(p.r);
  // The source has degree 8 and r room for degree 3: both the status and what r holds afterwards
  // must not depend on the offset.
  at.record(voksPolyGFCopy_8u(p.wide, p.r)), at.record(p.r);
  const GFContext_8u* field = nullptr;
  at.record(voksPolyGFGetRef_8u(nullptr, nullptr, &field, p.a));
  // The pointer itself differs between placements, so only whether it is the right one is
  // recorded.
  at.record(field == p.gf);
}

void arithmetic(Placement& at) {
  Polys p(at);
  at.record(voksPolyGFAdd_8u(p.a, p.b, p.r)), at.record(p.r);
  at.record(voksPolyGFSub_8u(p.b, p.a, p.r)), at.record(p.r);
  // r is operand and destination at once.
  at.record(voksPolyGFAdd_8u(p.a, p.r, p.r)), at.record(p.r);
  // The products have degrees 3 + 1 = 4 and 3 + 8 = 11, above the maximum of 3, so only the
  // statuses are recorded.
  at.record(voksPolyGFMul_8u(p.a, p.b, p.r)), at.record(voksPolyGFMul_8u(p.a, p.wide, p.s));
  at.record(voksPolyGFMul_8u(p.b, p.b, p.r)), at.record(p.r);
  // Degree 1 + 2 = 3 just fits r.
  at.record(voksPolyGFShlC_8u(p.b, 2, p.r)), at.record(p.r);
  at.record(voksPolyGFShrC_8u(p.a, 1, p.r)), at.record(p.r);
  at.record(voksPolyGFShlC_8u(p.r, 1, p.r)), at.record(p.r);
  at.record(voksPolyGFDerive_8u(p.a, p.r)), at.record(p.r);
  for (const std::uint8_t x : Bytes{0, 1, 2, 77, 255}) {
    std::uint8_t value = 0;
    at.record(voksPolyGFValue_8u(p.wide, x, &value)), at.record(value);
  }
}

void division(Placement& at) {
  Polys p(at);
  at.record(voksPolyGFDiv_8u(p.a, p.b, p.r, p.s)), at.record(p.r), at.record(p.s);
  at.record(voksPolyGFMod_8u(p.a, p.b, p.r)), at.record(p.r);
  at.record(voksPolyGFMod_8u(p.b, p.a, p.r)), at.record(p.r);
  PolyGF_8u* g = at.poly(p.gf, 300, {0});
  at.record(voksPolyGFGCD_8u(p.wide, p.a, g)), at.record(g);
  // The result replaces the operand a, so this call comes last.
  at.record(voksPolyGFGCD_8u(p.a, p.b, p.a)), at.record(p.a);
}

void numberTheory(Placement& at) {
  Polys p(at);
  const GFContext_8u* gf2 = at.field(0x3);
  for (const std::uint32_t mask : {0x11Du, 0x11Bu, 0x1FFu, 0x8000'0003u, 0x3u}) {
    Bytes coeffs;
    // Lowest bit first, ending at the highest set bit, so the leading coefficient is 1: 0x3 gives
    // {1, 1}, that is 1 + x.
    for (std::uint32_t rest = mask; rest != 0; rest >>= 1) coeffs.push_back(rest & 1);
    PolyGF_8u* f = at.poly(gf2, 40, coeffs);
    // -1 stands out in the transcript if a call leaves the answer unset.
    std::int32_t answer = -1;
    at.record(voksPolyGFIrreducible_8u(f, &answer)), at.record(answer);
    at.record(voksPolyGFPrimitive_8u(f, 0, &answer)), at.record(answer);
  }
  std::int32_t answer = -1;
  at.record(voksPolyGFIrreducible_8u(p.a, &answer)), at.record(answer);
  for (PolyGF_8u* f : {p.a, p.b, p.wide}) {
    std::uint8_t roots[255] = {};
    std::int32_t count = -1;
    at.record(voksPolyGFRoots_8u(f, roots, &count)), at.record(count), at.record(roots, count);
  }
}

// An encoder and a decoder at the placement, with the message, codeword and
// work buffers there too: encode, then decode with errors and erasures, in
// the word's own array and in the work buffer, within and beyond the radius.
void coding(Placement& at) {
  for (const Code& c : kCodes) {
    const GFContext_8u* gf = at.field(c.mask);
    auto* enc = at.object<RSEncodeContext_8u>([&](std::int32_t* s) { return voksRSEncodeGetSize_8u(c.n, c.k, s); });
    auto* dec = at.object<RSDecodeContext_8u>([&](std::int32_t* s) { return voksRSDecodeGetSize_8u(c.n, c.k, s); });
    at.record(voksRSEncodeInit_8u(c.n, c.k, gf, c.firstRoot, enc));
    at.record(voksRSDecodeInit_8u(c.n, c.k, gf, c.firstRoot, dec));
    const int q = 1 << (31 - __builtin_clz(c.mask));
    Bytes message(static_cast<std::size_t>(c.k));
    // The remainder keeps each symbol below q: with q = 16 the message starts 11, 0, 5.
    for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>((i * 37 + 11) % static_cast<unsigned>(q));
    std::uint8_t* msg = at.bytes(message);
    std::uint8_t* codeword = at.bytes(Bytes(static_cast<std::size_t>(c.n)));
    // The size is asked of enc, so enc has to be initialised first.
    std::uint8_t* encodeBuffer = at.object<std::uint8_t>([&](std::int32_t* s) { return voksRSEncodeGetBufferSize_8u(enc, s); });
    at.record(voksRSEncode_8u(msg, codeword, enc, encodeBuffer)), at.record(codeword, c.n);
    // Message, codeword and work buffer are one array here, and the message is whatever the first
    // encoding left in it.
    at.record(voksRSEncode_8u(encodeBuffer, encodeBuffer, enc, encodeBuffer)), at.record(encodeBuffer, c.n);

    const int parity = c.n - c.k;
    const std::int32_t erasures[] = {0, 3};
    // With two erasures, 2 * errors + 2 must not exceed the parity: 15 errors give 32 of 32, 5
    // give 12 of 12 and 2 give 6 of 7. As many errors as parity symbols go beyond that.
    for (const int errors : {parity / 2 - 1, parity}) {
      Bytes received(codeword, codeword + c.n);
      // The value is between 1 and q - 1, so the symbol changes and stays in the field. Positions
      // 2, 5, 8, ... miss the erased 0 and 3, also after wrapping around; for n = 15 the last two
      // fall on 2 and 5 again, where the values combine to 7 and 5.
      for (int e = 0; e < errors; ++e) received[static_cast<std::size_t>((2 + 3 * e) % c.n)] ^= static_cast<std::uint8_t>(1 + e % (q - 1));
      // Of the two erased symbols, 0 is wrong and 3 is correct.
      received[0] ^= 1;
      for (const bool euclid : {false, true}) {
        const auto bufferSize = [&](std::int32_t* s) {
          return euclid ? voksRSDecodeEEGetBufferSize_8u(dec, s) : voksRSDecodeBMGetBufferSize_8u(dec, s);
        };
        const auto decode = euclid ? voksRSDecodeEE_8u : voksRSDecodeBM_8u;
        std::uint8_t* buffer = at.object<std::uint8_t>(bufferSize);
        std::uint8_t* word = at.bytes(received);
        at.record(decode(erasures, 2, word, dec, buffer)), at.record(word, c.n);
        // The previous decoding has used this buffer, so the received word is copied in afresh;
        // the bytes after it keep what that call left.
        std::copy(received.begin(), received.end(), buffer);
        at.record(decode(erasures, 2, buffer, dec, buffer)), at.record(buffer, c.n);
      }
    }
  }
}

struct Case {
  const char* name;
  std::function<void(Placement&)> run;
};

const Case kCases[] = {
    {"element operations and field construction", elementOperations},
    {"polynomial object operations", objectOperations},
    {"polynomial arithmetic", arithmetic},
    {"division and gcd", division},
    {"irreducibility, primitivity and roots", numberTheory},
    {"encoding and both decoders", coding},
};

// The run at offset 0 is the only reference, so this shows that results do not depend on the
// address, not that they are right. Each run builds its own objects in a new Placement.
TEST(AnyAlignment, EveryOffsetGivesTheAlignedResults) {
  for (const Case& c : kCases) {
    Placement aligned(0);
    c.run(aligned);
    for (std::size_t offset = 1; offset < 16; ++offset) {
      Placement shifted(offset);
      c.run(shifted);
      EXPECT_EQ(shifted.transcript(), aligned.transcript()) << c.name << " at offset " << offset;
    }
  }
}

// The original report: three polynomials of capacity 4 one after another,
// starting one byte into an allocation.
TEST(AnyAlignment, SumOfPolynomialsPackedAfterAnOddByte) {
  Placement at(0);
  const GFContext_8u* gf = at.field(0x11D);
  std::int32_t size = 0;
  ASSERT_EQ(voksPolyGFGetSize_8u(3, &size), vokOk);
  // The block is aligned, so a starts at byte 1, and the extra byte makes room for the end of r.
  std::uint8_t* start = at.block(3 * size + 1) + 1;
  auto* a = reinterpret_cast<PolyGF_8u*>(start);
  auto* b = reinterpret_cast<PolyGF_8u*>(start + size);
  auto* r = reinterpret_cast<PolyGF_8u*>(start + 2 * size);
  for (PolyGF_8u* p : {a, b, r}) ASSERT_EQ(voksPolyGFInit_8u(gf, 3, p), vokOk);
  ASSERT_EQ(voksPolyGFSetCoeffs_8u(Bytes{1, 2, 3, 4}.data(), 3, a), vokOk);
  ASSERT_EQ(voksPolyGFSetCoeffs_8u(Bytes{5, 6}.data(), 1, b), vokOk);
  for (const auto sum : {voksPolyGFAdd_8u, voksPolyGFSub_8u}) {
    ASSERT_EQ(sum(a, b, r), vokOk);
    Placement seen(0);
    seen.record(r);  // status, degree, coefficients
    // Both operations are an exclusive or in characteristic 2, so they share one result: 1 ^ 5 =
    // 4, 2 ^ 6 = 4, then 3 and 4 unchanged from a.
    EXPECT_EQ(seen.transcript(), (std::vector<std::int64_t>{vokOk, 3, 4, 4, 3, 4}));
  }
}

}  // namespace
