/*
 * Wraps the C interface in a codec that owns its contexts and work buffers as byte vectors, and
 * makes reproducible damaged words for it. A codec holds two decoder contexts initialised alike,
 * one of which then loses its composite table, so that decode() picks the path by picking the
 * context. codecFor() hands out shared codecs; damagedWord() encodes a random message with one and
 * then corrupts it. The overloads that use the codec's own buffers serve one thread at a time,
 * while threads sharing a codec pass their own buffer to the const decode().
 */
#include "support/bench_codes.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <tuple>
#include <random>
#include <stdexcept>

#include "rs/decode/rs_decode_context.hpp"

#ifdef VOKS_HAVE_LIBFEC
extern "C" {
#include <fec.h>
}
#endif

namespace voks_bench {
namespace {

// Runs a size query and returns a zeroed block of that many bytes; a failed query throws.
template <typename Query>
Bytes blockOfSize(Query query) {
  std::int32_t size = 0;
  if (query(&size) != vokOk) throw std::invalid_argument("size query");
  return Bytes(static_cast<std::size_t>(size));
}

// Views a block as a context. The pointer holds only while the block is neither resized nor
// destroyed.
template <typename T>
T* as(Bytes& block) {
  return reinterpret_cast<T*>(block.data());
}

}  // namespace

std::string FieldSpec::name() const { return "gf" + std::to_string(q()); }

FieldSpec fieldNamed(const std::string& name) {
  for (const FieldSpec f : {kGF256, kGF64})
    if (f.name() == name) return f;
  throw std::invalid_argument("field " + name);
}

Codec::Codec(FieldSpec field, int n, int k) : field_(field), n_(n), k_(k) {
  std::uint8_t generator[9] = {};
  // One coefficient per byte, lowest first: 0x11D has bits 0, 2, 3, 4 and 8 set and becomes 1 0 1
  // 1 1 0 0 0 1. The nine entries suffice for degrees up to 8.
  for (int i = 0; i <= field.m; ++i) generator[i] = static_cast<std::uint8_t>((field.generator >> i) & 1u);
  fieldContext_ = blockOfSize([&](std::int32_t* s) { return voksGFGetSize_8u(field.m, s); });
  encoder_ = blockOfSize([&](std::int32_t* s) { return voksRSEncodeGetSize_8u(n, k, s); });
  vectorDecoder_ = blockOfSize([&](std::int32_t* s) { return voksRSDecodeGetSize_8u(n, k, s); });
  pipelineDecoder_ = vectorDecoder_;
  auto* gf = as<GFContext_8u>(fieldContext_);
  // The order matters: the field comes first because the other contexts are initialised from it,
  // and || stops at the first failure.
  if (voksGFInit_8u(field.m, generator, gf) != vokOk || voksRSEncodeInit_8u(n, k, gf, 1, as<RSEncodeContext_8u>(encoder_)) != vokOk ||
      voksRSDecodeInit_8u(n, k, gf, 1, as<RSDecodeContext_8u>(vectorDecoder_)) != vokOk ||
      voksRSDecodeInit_8u(n, k, gf, 1, as<RSDecodeContext_8u>(pipelineDecoder_)) != vokOk)
    throw std::invalid_argument("code");
  // This must follow the initialisation. Without the table the context decodes on the byte-wise
  // pipeline.
  as<RSDecodeContext_8u>(pipelineDecoder_)->toComposite = nullptr;
  encodeBuffer_ = blockOfSize([&](std::int32_t* s) { return voksRSEncodeGetBufferSize_8u(as<RSEncodeContext_8u>(encoder_), s); });
  const Bytes bm = blockOfSize([&](std::int32_t* s) { return voksRSDecodeBMGetBufferSize_8u(as<RSDecodeContext_8u>(vectorDecoder_), s); });
  const Bytes ee = blockOfSize([&](std::int32_t* s) { return voksRSDecodeEEGetBufferSize_8u(as<RSDecodeContext_8u>(vectorDecoder_), s); });
  // The larger of the two sizes, so one buffer serves either solver.
  decodeBuffer_.resize(std::max(bm.size(), ee.size()));
}

VokResult Codec::encodeInto(const std::uint8_t* message, std::uint8_t* codeword) {
  return voksRSEncode_8u(message, codeword, as<RSEncodeContext_8u>(encoder_), encodeBuffer_.data());
}

Bytes Codec::encode(const Bytes& message) {
  Bytes codeword(static_cast<std::size_t>(n_));
  if (encodeInto(message.data(), codeword.data()) != vokOk) throw std::invalid_argument("message");
  return codeword;
}

VokResult Codec::decode(Path path, Solver solver, const std::vector<std::int32_t>& erasures, std::uint8_t* word) {
  return decode(path, solver, erasures, word, decodeBuffer_.data());
}

VokResult Codec::decode(Path path, Solver solver, const std::vector<std::int32_t>& erasures, std::uint8_t* word,
                        std::uint8_t* buffer) const {
  const auto* rs = reinterpret_cast<const RSDecodeContext_8u*>(
      (path == Path::Vector ? vectorDecoder_ : pipelineDecoder_).data());
  const auto count = static_cast<std::int32_t>(erasures.size());
  return solver == Solver::Euclid ? voksRSDecodeEE_8u(erasures.data(), count, word, rs, buffer)
                                  : voksRSDecodeBM_8u(erasures.data(), count, word, rs, buffer);
}

Codec& codecFor(FieldSpec field, int n, int k) {
  static std::mutex lock;
  static std::map<std::tuple<int, int, int>, std::unique_ptr<Codec>> codecs;
  // The lock is held while a codec is built, so threads asking for the same code at once get one
  // codec between them.
  const std::scoped_lock guard(lock);
  // The key has the field's degree but not its generator, so it relies on one generator per
  // degree. If the constructor throws, the entry stays null and the next call tries again.
  auto& codec = codecs[{field.m, n, k}];
  if (!codec) codec = std::make_unique<Codec>(field, n, k);
  return *codec;
}

DamagedWord damagedWord(Codec& codec, Damage damage, unsigned seed) {
  std::mt19937 rng(seed);
  const auto q = static_cast<unsigned>(codec.field().q());
  Bytes message(static_cast<std::size_t>(codec.k()));
  for (auto& b : message) b = static_cast<std::uint8_t>(rng() % q);
  DamagedWord d{codec.encode(message), {}, {}};
  d.received = d.sent;
  std::vector<std::int32_t> positions(static_cast<std::size_t>(codec.n()));
  std::iota(positions.begin(), positions.end(), 0);
  // After the shuffle the first damage.errors positions are the errors and the next
  // damage.erasures the erasures, so none coincide: for {8, 16}, entries 0 to 7 and 8 to 23. Their
  // sum must not exceed n.
  std::shuffle(positions.begin(), positions.end(), rng);
  for (int i = 0; i < damage.errors + damage.erasures; ++i)
    d.received[static_cast<std::size_t>(positions[static_cast<std::size_t>(i)])] ^= static_cast<std::uint8_t>(1 + rng() % (q - 1));
  d.erasures.assign(positions.begin() + damage.errors, positions.begin() + damage.errors + damage.erasures);
  return d;
}

const char* pathName(Path path) { return path == Path::Vector ? "vector" : "pipeline"; }
const char* solverName(Solver solver) { return solver == Solver::Euclid ? "EE" : "BM"; }

#ifdef VOKS_HAVE_LIBFEC
// The last argument of init_rs_char shortens the code by padding: n = 204 over GF(256) leaves 255
// - 204 = 51 symbols out.
PeerCodec::PeerCodec(FieldSpec field, int n, int k)
    : k_(k),
      rs_(init_rs_char(field.m, static_cast<int>(field.generator), 0, 1, n - k, field.q() - 1 - n)), positions_(static_cast<std::size_t>(n - k + 1)) {
  if (rs_ == nullptr) throw std::invalid_argument("libfec code");
}
PeerCodec::~PeerCodec() { free_rs_char(rs_); }
void PeerCodec::encode(std::uint8_t* codeword) const { encode_rs_char(rs_, codeword, codeword + k_); }
int PeerCodec::decode(std::uint8_t* word, const std::vector<std::int32_t>& erasures) const {
  // Refilled on each call because libfec writes the positions it corrected back into this array.
  // Being shared scratch space, it limits a PeerCodec to one thread at a time.
  std::copy(erasures.begin(), erasures.end(), positions_.begin());
  return decode_rs_char(rs_, word, positions_.data(), static_cast<int>(erasures.size()));
}
#endif

}  // namespace voks_bench
