// Both decoders on any code over any field size and on any word: sent
// codewords with errors and erasures within the radius, and arbitrary bytes
// with arbitrary erasure lists (duplicates, out-of-range entries and counts,
// bytes not below q). Every call is held to the decoding contract:
// - a refused argument writes nothing: word, work buffer and contexts keep
//   every byte;
// - vokErrDecodeFail leaves the word as received; vokOk leaves a codeword
//   within the radius (2 nu + rho <= n - k, nu the bytes changed outside
//   the list), and a word within the radius of a sent codeword comes back
//   as that codeword when the list has no duplicates; a codeword is left as
//   it is;
// - every decoding variant (both decoders, the vector and the generic path
//   over GF(256), in the word's own array and in the work buffer) gives the
//   same status and bytes; the contexts are only read.
// Every object sits at an odd address.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "support/fields.hpp"
#include "support/fuzz_input.hpp"
#include "support/odd_blocks.hpp"
#include "support/reference_code.hpp"
#include "rs/decode/rs_decode_context.hpp"
#include "support/reference_field.hpp"
#include "voks.h"

namespace {

using namespace voks_fuzz;

struct Call {
  std::vector<std::int32_t> list;
  std::int32_t count;
  bool nullList;
  const std::int32_t* listPointer() const { return nullList ? nullptr : list.data(); }
  // rho: a null list or a zero count means no erasures.
  int erasureCount() const { return nullList || count <= 0 ? 0 : count; }
};

struct Outcome {
  VokResult status;
  Bytes word;
  bool operator==(const Outcome&) const = default;
};

// One way of decoding: a decoder, on a decoder context. Every variant must
// give the outcome of the first. Over GF(256) the same code also runs on a
// context without the vector path's tables, which takes the generic path.
struct Variant {
  bool euclid;
  const RSDecodeContext_8u* decoder;
};

// The status the argument checks owe the call, vokOk when it passes them.
VokResult argumentStatus(const Call& call, const Bytes& word, int parity, int q) {
  if (!call.nullList && call.count != 0) {
    if (call.count < 0 || call.count > parity) return vokErrBadArg;
    for (std::int32_t i = 0; i < call.count; ++i)
      if (call.list[static_cast<std::size_t>(i)] < 0 || call.list[static_cast<std::size_t>(i)] >= static_cast<int>(word.size()))
        return vokErrBadArg;
  }
  for (const std::uint8_t b : word)
    if (b >= q) return vokErrOutOfRange;
  return vokOk;
}

// The distinct listed positions, empty for a call without erasures.
std::set<std::int32_t> listed(const Call& call) {
  return {call.list.begin(), call.list.begin() + call.erasureCount()};
}

// Decodes with one variant, in a copy of the word or in the work buffer, and
// checks what a single call owes: nothing written when refused, the word
// unchanged on failure, the work buffer unchanged when refused.
Outcome decodeOnce(OddBlocks& blocks, const Variant& v, const Call& call, const Bytes& received, bool inBuffer,
                   VokResult refusal) {
  std::int32_t size = 0;
  require((v.euclid ? voksRSDecodeEEGetBufferSize_8u(v.decoder, &size) : voksRSDecodeBMGetBufferSize_8u(v.decoder, &size)) ==
          vokOk);
  std::uint8_t* buffer = blocks.bytes(static_cast<std::size_t>(size));
  std::uint8_t* word = inBuffer ? buffer : blocks.bytes(received.size());
  std::copy(received.begin(), received.end(), word);
  const Bytes bufferBefore = OddBlocks::snapshot(buffer, static_cast<std::size_t>(size));
  const auto decode = v.euclid ? voksRSDecodeEE_8u : voksRSDecodeBM_8u;
  const VokResult status = decode(call.listPointer(), call.count, word, v.decoder, buffer);
  const Outcome outcome{status, Bytes(word, word + received.size())};
  if (refusal != vokOk) {
    require(status == refusal);
    require(OddBlocks::unchanged(buffer, bufferBefore));
  } else {
    require(status == vokOk || status == vokErrDecodeFail);
  }
  if (status != vokOk) require(outcome.word == received);
  return outcome;
}

// What a success must be: a codeword within the radius of the received word.
void checkSuccess(const ReferenceCode& code, const Call& call, const Bytes& received, const Bytes& decoded) {
  require(code.isCodeword(decoded.data()));
  const std::set<std::int32_t> erased = listed(call);
  int changed = 0;
  for (std::size_t i = 0; i < received.size(); ++i)
    if (received[i] != decoded[i] && !erased.contains(static_cast<std::int32_t>(i))) ++changed;
  require(2 * changed + call.erasureCount() <= code.parity());
}

// A sent codeword with nu errors and rho distinct erasures, 2 nu + rho <= n - k.
Bytes corruptWithinRadius(Input& in, const Bytes& sent, int q, int parity, Call& call) {
  Bytes word = sent;
  std::vector<std::int32_t> positions(sent.size());
  std::iota(positions.begin(), positions.end(), 0);
  for (std::size_t i = 0; i + 1 < positions.size(); ++i)
    std::swap(positions[i], positions[i + static_cast<std::size_t>(in.below(static_cast<int>(positions.size() - i)))]);
  const int rho = in.below(parity + 1);
  const int nu = in.below((parity - rho) / 2 + 1);
  const auto errorsEnd = positions.begin() + nu;
  for (auto p = positions.begin(); p != errorsEnd; ++p)
    word[static_cast<std::size_t>(*p)] ^= static_cast<std::uint8_t>(1 + in.below(q - 1));
  call.list.assign(errorsEnd, errorsEnd + rho);
  for (const std::int32_t j : call.list) word[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(in.below(q));
  call.list.push_back(0);  // never read: keeps the list non-null when empty
  call.count = rho;
  call.nullList = rho == 0 && (in.byte() & 1);
  return word;
}

// Any word and any list: small counts and entries mostly, raw words sometimes.
Bytes arbitraryWord(Input& in, int n, int q, int parity, Call& call) {
  const std::uint8_t shape = in.byte();
  call.count = shape & 0x80 ? in.word() : shape % (parity + 2);
  call.nullList = (shape & 0x18) == 0x18;
  // At least one entry, so that a list is never null by being empty.
  call.list.resize(static_cast<std::size_t>(std::clamp(call.count, 1, parity + 1)));
  for (auto& e : call.list) e = shape & 0x40 ? in.word() : in.below(n);
  Bytes word(static_cast<std::size_t>(n));
  for (auto& b : word) b = shape & 0x20 ? in.byte() : static_cast<std::uint8_t>(in.below(q));
  return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  OddBlocks blocks(in);
  const FuzzField field(in, blocks);
  const int q = field.q();
  const CodeParameters parameters = chooseCode(in, q);
  const int n = parameters.n, k = parameters.k;
  const std::uint8_t root = parameters.root;
  const ReferenceCode code(field.ref, n, k, root);

  std::int32_t decoderSize = 0;
  require(voksRSDecodeGetSize_8u(n, k, &decoderSize) == vokOk);
  const auto newDecoder = [&] {
    auto* decoder = reinterpret_cast<RSDecodeContext_8u*>(blocks.bytes(static_cast<std::size_t>(decoderSize)));
    require(voksRSDecodeInit_8u(n, k, field.context, root, decoder) == vokOk);
    return decoder;
  };
  RSDecodeContext_8u* decoder = newDecoder();
  std::vector<Variant> variants = {{false, decoder}, {true, decoder}};
  if (decoder->toComposite != nullptr) {
    // The same code on the generic path: a context without the composite
    // tables of the vector path.
    RSDecodeContext_8u* generic = newDecoder();
    generic->toComposite = nullptr;
    variants.push_back({false, generic});
    variants.push_back({true, generic});
  }
  std::vector<Bytes> contextsBefore;
  for (const Variant& v : variants) contextsBefore.push_back(OddBlocks::snapshot(v.decoder, static_cast<std::size_t>(decoderSize)));

  Bytes message(static_cast<std::size_t>(k));
  for (auto& b : message) b = static_cast<std::uint8_t>(in.below(q));
  const Bytes sent = code.encode(message.data());
  Call call;
  const bool withinRadius = in.byte() & 1;
  const Bytes received = withinRadius ? corruptWithinRadius(in, sent, q, code.parity(), call)
                                      : arbitraryWord(in, n, q, code.parity(), call);

  const VokResult refusal = argumentStatus(call, received, code.parity(), q);
  const Outcome first = decodeOnce(blocks, variants.front(), call, received, false, refusal);
  for (const Variant& v : variants)
    for (const bool inBuffer : {false, true}) require(decodeOnce(blocks, v, call, received, inBuffer, refusal) == first);

  if (first.status == vokOk) checkSuccess(code, call, received, first.word);
  if (refusal == vokOk && code.isCodeword(received.data())) require(first.status == vokOk && first.word == received);
  if (withinRadius) require(first.status == vokOk && first.word == sent);
  require(field.unchanged());
  for (std::size_t i = 0; i < variants.size(); ++i) require(OddBlocks::unchanged(variants[i].decoder, contextsBefore[i]));
  return 0;
}
