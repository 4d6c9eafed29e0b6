// The C++ layer's sharing: eight threads share one field, one encoder and one
// decoder of each algorithm, each thread with its own workspace, and must
// compute exactly what the same work computes on one thread. Built with
// ThreadSanitizer (the tsan preset), this also checks that the layer's const
// calls write no shared memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "support/threads_at_once.hpp"
#include "voks.hpp"

namespace {

constexpr int kThreads = 8;
constexpr int kWords = 64;
using Transcript = std::vector<std::int32_t>;

struct SharedCodec {
  voks::Encoder encoder;
  voks::Decoder bm, euclid;
  explicit SharedCodec(const voks::Code& code)
      : encoder(code), bm(code, voks::Algorithm::BerlekampMassey), euclid(code, voks::Algorithm::Euclid) {}
};

// Encodes random messages, damages each word within the radius and beyond,
// and corrects it with both decoders, recording statuses, bytes and reports.
Transcript work(const SharedCodec& codec, int thread) {
  std::mt19937 rng(static_cast<unsigned>(thread) + 1);
  voks::Workspace bmWorkspace(codec.bm), euclidWorkspace(codec.euclid);
  const int n = codec.encoder.n(), k = codec.encoder.k();
  const std::vector<std::int32_t> erasures{2, 7};
  Transcript out;
  for (int w = 0; w < kWords; ++w) {
    std::vector<std::uint8_t> message(static_cast<std::size_t>(k)), codeword(static_cast<std::size_t>(n));
    for (auto& b : message) b = static_cast<std::uint8_t>(rng());
    out.push_back(codec.encoder.encode(message, codeword).code());
    const int errors = static_cast<int>(rng() % static_cast<unsigned>(n - k));
    for (int e = 0; e < errors; ++e) codeword[rng() % static_cast<unsigned>(n)] ^= static_cast<std::uint8_t>(rng());
    for (const auto& [decoder, workspace] :
         {std::pair{&codec.bm, &bmWorkspace}, std::pair{&codec.euclid, &euclidWorkspace}}) {
      std::vector<std::uint8_t> word = codeword;
      const voks::Correction result = decoder->correct(word, erasures, *workspace);
      out.push_back(result.status.code());
      out.insert(out.end(), word.begin(), word.end());
      out.insert(out.end(), result.positions.begin(), result.positions.end());
      out.push_back(static_cast<std::int32_t>(result.errorCount()));
    }
  }
  return out;
}

TEST(ThreadSharing, CppSharedDecoderWithAWorkspacePerThread) {
  const SharedCodec codec({.fieldMask = 0x11D, .n = 255, .k = 223, .fcr = 0});
  std::vector<Transcript> expected;
  for (int t = 0; t < kThreads; ++t) expected.push_back(work(codec, t));

  const std::vector<Transcript> results =
      voks_test::onThreadsAtOnce(kThreads, [&](int t) { return work(codec, t); });
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(results[static_cast<std::size_t>(t)], expected[static_cast<std::size_t>(t)]) << "thread " << t;
}

}  // namespace
