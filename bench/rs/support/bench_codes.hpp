// The codes, words and contexts that the codec benchmarks measure, shared by
// the timed benchmarks, the multi-thread benchmark and the instruction
// counter.
//
// Every decoder context over GF(2^8) decodes on the composite-field vector
// path; the same context with its change-of-basis table cleared decodes on
// the byte-wise pipeline, which the benchmarks measure beside it. Smaller
// fields only have the byte-wise pipeline. libfec's char codec, when
// installed, decodes the same words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voks.h"

namespace voks_bench {

using Bytes = std::vector<std::uint8_t>;

enum class Path { Vector, Pipeline };
enum class Solver { BerlekampMassey, Euclid };

// A field by its degree m and generator mask (bit i = coefficient of x^i).
struct FieldSpec {
  int m;
  unsigned generator;
  int q() const { return 1 << m; }
  std::string name() const;  // "gf256", "gf64", ...
  bool operator==(const FieldSpec&) const = default;
};
inline constexpr FieldSpec kGF256{8, 0x11D};
inline constexpr FieldSpec kGF64{6, 0x43};

// The field whose name() is name; throws for any other.
FieldSpec fieldNamed(const std::string& name);

struct Damage {
  int errors, erasures;
};

// An (n, k) code over the field with first root 1, set up for both paths,
// with its encoder. The decoder contexts are read-only once built, so one
// codec can serve many threads, each with its own buffer.
class Codec {
 public:
  Codec(FieldSpec field, int n, int k);
  FieldSpec field() const { return field_; }
  int n() const { return n_; }
  int k() const { return k_; }
  Bytes encode(const Bytes& message);
  // Encodes in place: codeword holds the message in its first k bytes.
  VokResult encodeInto(const std::uint8_t* message, std::uint8_t* codeword);
  VokResult decode(Path path, Solver solver, const std::vector<std::int32_t>& erasures, std::uint8_t* word);
  // The same with the caller's work buffer of decodeBufferSize() bytes.
  VokResult decode(Path path, Solver solver, const std::vector<std::int32_t>& erasures, std::uint8_t* word,
                   std::uint8_t* buffer) const;
  std::size_t decodeBufferSize() const { return decodeBuffer_.size(); }

 private:
  FieldSpec field_;
  int n_, k_;
  Bytes fieldContext_, encoder_, encodeBuffer_, vectorDecoder_, pipelineDecoder_, decodeBuffer_;
};

// The codec of a code, built on first use and kept for the process.
Codec& codecFor(FieldSpec field, int n, int k);

// A codeword with the given damage: errors at random positions, erasures
// at others (their bytes changed too), from a fixed seed.
struct DamagedWord {
  Bytes sent, received;
  std::vector<std::int32_t> erasures;
};
DamagedWord damagedWord(Codec& codec, Damage damage, unsigned seed = 42);

const char* pathName(Path path);
const char* solverName(Solver solver);

#ifdef VOKS_HAVE_LIBFEC
// libfec's char codec for the same code (fcr 0, prim 1, shortened by padding).
class PeerCodec {
 public:
  PeerCodec(FieldSpec field, int n, int k);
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
