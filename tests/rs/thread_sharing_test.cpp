// Calls that only read a context may share it between threads: eight threads
// share one field context, one encoder and one decoder context (and the
// source polynomials), each with its own destinations and work buffers, and
// must compute exactly what the same work computes on one thread. Built
// with ThreadSanitizer (the tsan preset), this also checks that no such call
// writes shared memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "rs/rs_code.hpp"
#include "support/fields.hpp"
#include "support/threads_at_once.hpp"
#include "voks.h"

namespace {

using voks_test::Bytes;
using voks_test::Code;
using voks_test::Field;
using voks_test::Poly;

constexpr int kThreads = 8;
constexpr int kRounds = 16;

using Transcript = std::vector<std::int32_t>;

// Everything the threads share, built before they start.
struct Shared {
  // Declared first because members are initialised in this order: code, a and b are all built from
  // field, and randomCoeffs reads field.q() while they are being set up. Code also keeps a
  // reference to this field, so pass Shared by reference rather than copying it.
  Field field;
  Code code;
  Poly a, b;
  Shared(std::uint32_t mask, int n, int k)
      : field(mask), code(field, n, k, 1), a(field, 40, randomCoeffs(40, 1)), b(field, 12, randomCoeffs(12, 2)) {}

  // The fixed seed makes each polynomial reproducible. Every coefficient lies in 1..q-1, for q =
  // 32 as 1 + rng() % 31, so the leading one is non-zero and the degree is exactly the one asked
  // for.
  Bytes randomCoeffs(int degree, unsigned seed) const {
    std::mt19937 rng(seed);
    Bytes coeffs(static_cast<std::size_t>(degree) + 1);
    for (auto& c : coeffs) c = static_cast<std::uint8_t>(1 + rng() % static_cast<unsigned>(field.q() - 1));
    return coeffs;
  }
};

template <typename Query>
Bytes blockOfSize(Query query) {
  std::int32_t size = 0;
  EXPECT_EQ(query(&size), vokOk);
  return Bytes(static_cast<std::size_t>(size));
}

void elementWork(Shared& s, std::mt19937& rng, Transcript& out) {
  const GFContext_8u* gf = s.field;
  for (int i = 0; i < 64; ++i) {
    // The full range 0..q-1 lets zero operands through, so division by zero and the logarithm of
    // zero occur too. Their statuses go into the transcript like any other result, and r restarts
    // at 0 on each pass.
    const auto a = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(s.field.q()));
    const auto b = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(s.field.q()));
    std::uint8_t r = 0;
    out.push_back(voksGFMul_8u(a, b, &r, gf)), out.push_back(r);
    out.push_back(voksGFDiv_8u(a, b, &r, gf)), out.push_back(r);
    out.push_back(voksGFPow_8u(a, static_cast<std::int32_t>(rng() % 1000) - 500, &r, gf)), out.push_back(r);
    out.push_back(voksGFLogAlpha_8u(a, &r, gf)), out.push_back(r);
    out.push_back(voksGFExpAlpha_8u(b, &r, gf)), out.push_back(r);
  }
}

// The degree goes first, so it marks how many coefficients follow.
void record(Poly& p, Transcript& out) {
  out.push_back(p.degree());
  for (const std::uint8_t c : p.coeffs()) out.push_back(c);
}

void polynomialWork(Shared& s, std::mt19937& rng, Transcript& out) {
  const GFContext_8u* gf = s.field;
  // Sized for the shared operands: degrees 40 and 12 multiply to 52, dividing that by s.a gives
  // back degree 12, and the gcd cannot exceed the smaller degree, 12.
  Poly product(gf, 52), quotient(gf, 40), remainder(gf, 40), gcd(gf, 12);
  out.push_back(voksPolyGFMul_8u(s.a, s.b, product)), record(product, out);
  out.push_back(voksPolyGFDiv_8u(product, s.a, quotient, remainder)), record(quotient, out);
  out.push_back(voksPolyGFGCD_8u(s.a, s.b, gcd)), record(gcd, out);
  std::uint8_t value = 0;
  // A point below 32 is an element of both fields the test uses, GF(32) and GF(256).
  out.push_back(voksPolyGFValue_8u(s.a, static_cast<std::uint8_t>(rng() % 32), &value)), out.push_back(value);
  std::uint8_t roots[255];
  std::int32_t count = 0;
  out.push_back(voksPolyGFRoots_8u(s.b, roots, &count));
  // Only the first count entries are copied; the rest of the array is uninitialised and would make
  // equal runs differ.
  out.insert(out.end(), roots, roots + count);
  std::int32_t answer = 0;
  out.push_back(voksPolyGFIrreducible_8u(s.b, &answer)), out.push_back(answer);
}

// Encodes a random message, corrupts it within the radius and beyond, and
// decodes each word with both decoders, every call on the thread's own
// buffers.
void codingWork(Shared& s, std::mt19937& rng, Transcript& out) {
  const RSEncodeContext_8u* enc = s.code.encoder();
  const RSDecodeContext_8u* dec = s.code.decoder();
  const int n = s.code.n(), k = s.code.k(), q = s.field.q();
  // Work buffers are local because those inside s.code would be shared by all threads.
  Bytes encodeBuffer = blockOfSize([&](std::int32_t* size) { return voksRSEncodeGetBufferSize_8u(enc, size); });
  Bytes bmBuffer = blockOfSize([&](std::int32_t* size) { return voksRSDecodeBMGetBufferSize_8u(dec, size); });
  Bytes eeBuffer = blockOfSize([&](std::int32_t* size) { return voksRSDecodeEEGetBufferSize_8u(dec, size); });
  Bytes message(static_cast<std::size_t>(k)), codeword(static_cast<std::size_t>(n));
  for (auto& b : message) b = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(q));
  out.push_back(voksRSEncode_8u(message.data(), codeword.data(), enc, encodeBuffer.data()));
  out.insert(out.end(), codeword.begin(), codeword.end());
  const std::int32_t erasures[] = {1, 4};
  // With two erasures, e errors are correctable while 2e + 2 <= n - k. For (255, 223) that gives
  // 15, then 32 errors; for (31, 19), 5, then 12.
  for (const int errors : {(n - k - 2) / 2, n - k}) {
    Bytes received = codeword;
    // The XOR value is never zero, but positions may repeat, so errors is an upper limit on the
    // symbols changed.
    for (int e = 0; e < errors; ++e)
      received[rng() % static_cast<unsigned>(n)] ^= static_cast<std::uint8_t>(1 + rng() % static_cast<unsigned>(q - 1));
    Bytes byBM = received, byEE = received;
    // Statuses are recorded, not asserted: beyond the radius a decoder may fail or settle on
    // another codeword, and only a repeatable outcome matters.
    out.push_back(voksRSDecodeBM_8u(erasures, 2, byBM.data(), dec, bmBuffer.data()));
    out.push_back(voksRSDecodeEE_8u(erasures, 2, byEE.data(), dec, eeBuffer.data()));
    out.insert(out.end(), byBM.begin(), byBM.end());
    out.insert(out.end(), byEE.begin(), byEE.end());
  }
}

Transcript work(Shared& s, int thread) {
  // The seed depends on the thread number alone, so the single-thread run and the concurrent run
  // of the same t draw identical inputs.
  std::mt19937 rng(static_cast<unsigned>(thread) + 1);
  Transcript out;
  for (int round = 0; round < kRounds; ++round) {
    elementWork(s, rng, out);
    polynomialWork(s, rng, out);
    codingWork(s, rng, out);
  }
  return out;
}

struct CodeSetting {
  std::uint32_t mask;
  int n, k;
};

TEST(ThreadSharing, SharedContextsGiveTheSingleThreadResults) {
  for (const CodeSetting setting : {CodeSetting{0x11D, 255, 223}, CodeSetting{0x25, 31, 19}}) {
    Shared shared(setting.mask, setting.n, setting.k);
    std::vector<Transcript> expected;
    // The reference transcripts are computed one after another on the same shared objects, before
    // any thread starts.
    for (int t = 0; t < kThreads; ++t) expected.push_back(work(shared, t));

    const std::vector<Transcript> results =
        voks_test::onThreadsAtOnce(kThreads, [&](int t) { return work(shared, t); });
    for (int t = 0; t < kThreads; ++t)
      EXPECT_EQ(results[static_cast<std::size_t>(t)], expected[static_cast<std::size_t>(t)])
          << "thread " << t << " over mask 0x" << std::hex << setting.mask;
  }
}

}  // namespace
