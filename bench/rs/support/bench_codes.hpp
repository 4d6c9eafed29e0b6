// The codes, words and contexts that the codec benchmarks measure, shared by
// the timed benchmarks and the instruction counter.
//
// Every decoder context over GF(2^8) decodes on the composite-field vector
// path; the same context with its change-of-basis table cleared decodes on
// the byte-wise pipeline, which the benchmarks measure beside it. libfec's
// char codec, when installed, decodes the same words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voks.h"

namespace voks_bench {

using Bytes = std::vector<std::uint8_t>;

enum class Path { Vector, Pipeline };
enum class Solver { BerlekampMassey, Euclid };

struct Damage {
  int errors, erasures;
};

// An (n, k) code over GF(2^8) with generator 0x11D and first root 1, set up
// for both paths, with its encoder.
class Codec {
 public:
  Codec(int n, int k);
  int n() const { return n_; }
  int k() const { return k_; }
  Bytes encode(const Bytes& message);
  // Encodes in place: codeword holds the message in its first k bytes.
  VokResult encodeInto(const std::uint8_t* message, std::uint8_t* codeword);
  VokResult decode(Path path, Solver solver, const std::vector<std::int32_t>& erasures, std::uint8_t* word);

 private:
  int n_, k_;
  Bytes field_, encoder_, encodeBuffer_, vectorDecoder_, pipelineDecoder_, decodeBuffer_;
};

// A codeword with the given damage: errors at random positions, erasures
// at others (their bytes changed too), from a fixed seed.
struct DamagedWord {
  Bytes sent, received;
  std::vector<std::int32_t> erasures;
};
DamagedWord damagedWord(Codec& codec, Damage damage);

const char* pathName(Path path);
const char* solverName(Solver solver);

#ifdef VOKS_HAVE_LIBFEC
// libfec's char codec for the same code (fcr 0, prim 1, shortened by padding).
class PeerCodec {
 public:
  PeerCodec(int n, int k);
  ~PeerCodec();
  PeerCodec(const PeerCodec&) = delete;
  PeerCodec& operator=(const PeerCodec&) = delete;
  void encode(std::uint8_t* codeword) const;  // parity after the k message bytes
  int decode(std::uint8_t* word, const std::vector<std::int32_t>& erasures) const;

 private:
  int k_;
  void* rs_;
  mutable std::vector<int> positions_;
};
#endif

}  // namespace voks_bench
