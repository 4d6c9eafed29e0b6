// Decodes one damaged word many times, for counting instructions per call
// under callgrind (machine load does not change the count):
//
//   voks_decode_instructions CONTENDER FIELD N K ERRORS ERASURES REPETITIONS
//
// FIELD is gf256 (generator 0x11D) or gf64 (0x43). CONTENDER is vector-BM, vector-EE, pipeline-BM, pipeline-EE, libfec,
// cpp-decode or cpp-correct (the C++ layer's Berlekamp-Massey decoder) or, for encoding, encode-voks and
// encode-libfec. Only calls of counted() run
// the measured work; count with --toggle-collect=counted (see
// callgrind_counts.sh).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/bench_codes.hpp"
#include "voks.hpp"

using voks_bench::Bytes;
using voks_bench::Codec;
using voks_bench::Path;
using voks_bench::Solver;

namespace {

struct Job {
  std::string contender;
  Codec* codec;
  const voks_bench::DamagedWord* word;
  voks::Decoder* cpp;
#ifdef VOKS_HAVE_LIBFEC
  const voks_bench::PeerCodec* peer;
#endif
};

}  // namespace

extern "C" __attribute__((noinline)) int counted(Job* job, std::uint8_t* word) {
  const std::string& c = job->contender;
  const std::span<std::uint8_t> bytes(word, static_cast<std::size_t>(job->codec->n()));
  if (c == "cpp-decode") return !job->cpp->decode(bytes, job->word->erasures).ok();
  if (c == "cpp-correct") return !job->cpp->correct(bytes, job->word->erasures).status.ok();
  if (c == "encode-voks") return job->codec->encodeInto(word, word);
#ifdef VOKS_HAVE_LIBFEC
  if (c == "encode-libfec") return job->peer->encode(word), 0;
  if (c == "libfec") return job->peer->decode(word, job->word->erasures) < 0;
#endif
  const Path path = c.rfind("vector", 0) == 0 ? Path::Vector : Path::Pipeline;
  const Solver solver = c.size() > 2 && c.substr(c.size() - 2) == "EE" ? Solver::Euclid : Solver::BerlekampMassey;
  return job->codec->decode(path, solver, job->word->erasures, word);
}

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: %s CONTENDER FIELD N K ERRORS ERASURES REPETITIONS\n", argv[0]);
    return 2;
  }
  const voks_bench::FieldSpec field = voks_bench::fieldNamed(argv[2]);
  const int n = std::atoi(argv[3]), k = std::atoi(argv[4]);
  Codec codec(field, n, k);
  const voks_bench::DamagedWord d = voks_bench::damagedWord(codec, {std::atoi(argv[5]), std::atoi(argv[6])});
  voks::Decoder cpp({.fieldMask = field.generator, .n = n, .k = k, .fcr = 0});
#ifdef VOKS_HAVE_LIBFEC
  const voks_bench::PeerCodec peer(field, n, k);
  Job job{argv[1], &codec, &d, &cpp, &peer};
#else
  Job job{argv[1], &codec, &d, &cpp};
#endif
  Bytes word(d.received.size());
  int failures = 0;
  for (int r = std::atoi(argv[7]); r > 0; --r) {
    std::memcpy(word.data(), job.contender.rfind("encode", 0) == 0 ? d.sent.data() : d.received.data(), word.size());
    failures += counted(&job, word.data()) != 0;
  }
  if (failures != 0) std::fprintf(stderr, "%d calls failed\n", failures);
  return failures != 0;
}
