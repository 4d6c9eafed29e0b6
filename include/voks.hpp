// voks for C++20: owning types over the C interface of voks.h.
//
// - voks::Code describes a Reed-Solomon code the way standards do: the
//   field's generator mask, n, k and the first consecutive root fcr (the
//   roots are alpha^(fcr + i)). Encoder and Decoder are built from it.
// - voks::Field, voks::Encoder and voks::Decoder allocate their contexts from
//   the library's size queries and free them when they go. Encoders and
//   decoders share ownership of their field's tables, so none can outlive
//   them: building one on a temporary Field, or returning one built on a
//   local Field, is safe. A Field is a cheap handle: copies share the same
//   tables, which are never written after construction.
// - Construction fails by throwing voks::Error, which carries the status
//   (std::bad_alloc when memory runs out). Encoding and decoding report a
//   voks::Status value and throw nothing.
// - Words, codewords and messages are any contiguous range of bytes
//   (std::uint8_t, std::byte or char): std::span, std::vector, std::array,
//   std::string. A range whose length is not the code's n (or k for a
//   message) is refused with vokErrLength, writing nothing.
// - Threads: Field and Encoder are read-only after construction, so any
//   number of threads may use one. A Decoder's const calls take a
//   voks::Workspace, the work memory of one call at a time: threads share a
//   decoder and each brings its own workspace. The calls without a workspace
//   use the decoder's own and serve one thread at a time.
// - encode and decode cost the C call and the length checks. Decoder::correct
//   also reports what the decoding repaired (voks::Correction): it copies the
//   word into the workspace before the call and compares sixteen bytes at a
//   time after it.
// - A moved-from object holds no context: its sizes are 0 and its calls
//   answer vokErrNullPtr.
#pragma once

#if !defined(__cplusplus) || __cplusplus < 202002L
#error "voks.hpp needs C++20: link the CMake target voks::cpp, or compile with -std=c++20 or later"
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <limits>
#include <memory>
#include <numeric>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "voks.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace voks {

// The status of one call, as a value.
class [[nodiscard]] Status {
 public:
  constexpr Status(VokResult code = vokOk) noexcept : code_(code) {}
  [[nodiscard]] constexpr VokResult code() const noexcept { return code_; }
  [[nodiscard]] constexpr bool ok() const noexcept { return code_ == vokOk; }
  constexpr explicit operator bool() const noexcept { return ok(); }
  // "vokErrDecodeFail: the word could not be decoded; ...". In this layer
  // vokErrLength always means a range of the wrong length, and says so.
  [[nodiscard]] const char* text() const noexcept {
    return code_ == vokErrLength ? "vokErrLength: a word or codeword is not n bytes long, or a message not k"
                                 : voksStatusText(code_);
  }
  friend constexpr bool operator==(Status, Status) = default;

 private:
  VokResult code_;
};

// Thrown by the constructors when the library refuses the set-up.
class Error : public std::runtime_error {
 public:
  explicit Error(Status status) : std::runtime_error(status.text()), status_(status) {}
  [[nodiscard]] Status status() const noexcept { return status_; }

 private:
  Status status_;
};

// A contiguous range of bytes, read-only or writable: std::span, std::vector,
// std::array or std::string of std::uint8_t, std::byte or char.
template <class R>
concept ByteRange = std::ranges::contiguous_range<R> && std::ranges::sized_range<R> &&
                    (std::same_as<std::ranges::range_value_t<R>, std::uint8_t> ||
                     std::same_as<std::ranges::range_value_t<R>, std::byte> ||
                     std::same_as<std::ranges::range_value_t<R>, char>);
template <class R>
concept WritableByteRange =
    ByteRange<R> && !std::is_const_v<std::remove_reference_t<std::ranges::range_reference_t<R>>>;

// A code as standards give it: the roots of its generator polynomial are
// alpha^(fcr + i), i = 0 .. n - k - 1, alpha the primitive element of the
// field built from fieldMask (bit i the coefficient of x^i, 0x11D for
// x^8 + x^4 + x^3 + x^2 + 1). fcr counts modulo q - 1, as alphaPower does.
// Data Matrix: {.fieldMask = 0x12D, .n = 8, .k = 3, .fcr = 1}.
struct Code {
  std::uint32_t fieldMask;
  int n;
  int k;
  int fcr;
};

// The first root r of the roots r, r alpha, ..., r alpha^(n-k-1) as a field
// element, for codes not given by an fcr. Explicit, so that a number meant as
// an exponent never passes for an element: FirstRoot(field.alphaPower(fcr))
// is the root of fcr.
class FirstRoot {
 public:
  constexpr explicit FirstRoot(std::uint8_t element) noexcept : element_(element) {}
  [[nodiscard]] constexpr std::uint8_t element() const noexcept { return element_; }

 private:
  std::uint8_t element_;
};

namespace detail {

inline void require(VokResult code) {
  if (code != vokOk) throw Error(code);
}

// A block of exactly the size a query reported, seen as the context type T.
template <class T>
class Block {
 public:
  Block() = default;
  explicit Block(std::int32_t size) : bytes_(new std::byte[static_cast<std::size_t>(size)]) {}
  T* get() const noexcept { return reinterpret_cast<T*>(bytes_.get()); }

 private:
  std::unique_ptr<std::byte[]> bytes_;
};

template <class T, class Query, class... Args>
Block<T> allocate(Query query, Args... args) {
  std::int32_t size = 0;
  require(query(args..., &size));
  return Block<T>(size);
}

inline std::int32_t queriedSize(auto query, const auto* context) {
  std::int32_t size = 0;
  require(query(context, &size));
  return size;
}

template <ByteRange R>
std::span<const std::uint8_t> bytesOf(const R& range) noexcept {
  return {reinterpret_cast<const std::uint8_t*>(std::ranges::data(range)), std::ranges::size(range)};
}

template <WritableByteRange R>
std::span<std::uint8_t> writableBytesOf(R&& range) noexcept {
  return {reinterpret_cast<std::uint8_t*>(std::ranges::data(range)), std::ranges::size(range)};
}

}  // namespace detail

// GF(2^m) from a binary generator polynomial given as a mask (0x11D).
class Field {
 public:
  explicit Field(std::uint32_t mask) : tables_(build(mask)) {}

  [[nodiscard]] std::uint32_t mask() const noexcept { return tables_ ? tables_->mask : 0; }
  [[nodiscard]] int m() const noexcept { return tables_ ? tables_->m : 0; }
  [[nodiscard]] int q() const noexcept { return tables_ ? 1 << tables_->m : 0; }

  // alpha^e for every e: exponents count modulo q - 1, the order of alpha,
  // so alphaPower(q - 1) and alphaPower(0) are 1, and alphaPower(-1) is the
  // inverse of alpha. The first root of a code whose fcr is e.
  [[nodiscard]] std::uint8_t alphaPower(int e) const {
    if (!tables_) throw Error(vokErrNullPtr);
    const int order = q() - 1;
    const int reduced = (e % order + order) % order;
    std::uint8_t r = 0;
    detail::require(voksGFExpAlpha_8u(static_cast<std::uint8_t>(reduced), &r, context()));
    return r;
  }

  [[nodiscard]] const GFContext_8u* context() const noexcept { return tables_ ? tables_->context.get() : nullptr; }

 private:
  struct Tables {
    std::uint32_t mask = 0;
    std::int32_t m = 0;
    detail::Block<GFContext_8u> context;
  };

  static std::shared_ptr<const Tables> build(std::uint32_t mask) {
    auto tables = std::make_shared<Tables>();
    std::uint8_t coeffs[9];
    detail::require(voksGFCoeffsFromMask_8u(mask, &tables->m, coeffs));
    tables->mask = mask;
    tables->context = detail::allocate<GFContext_8u>(voksGFGetSize_8u, tables->m);
    detail::require(voksGFInit_8u(tables->m, coeffs, tables->context.get()));
    return tables;
  }

  std::shared_ptr<const Tables> tables_;
};

// Systematic encoder. Its calls only read it: threads may share one.
class Encoder {
 public:
  explicit Encoder(const Code& code) : Encoder(code, Field(code.fieldMask)) {}
  Encoder(const Field& field, int n, int k, FirstRoot firstRoot)
      : state_(std::make_unique<State>(field, n, k, firstRoot)) {}

  [[nodiscard]] int n() const noexcept { return state_ ? state_->n : 0; }
  [[nodiscard]] int k() const noexcept { return state_ ? state_->k : 0; }

  // Writes the n-byte codeword of the k-byte message (the two may overlap).
  // vokErrLength when a range's length is not k or n; otherwise the status
  // of voksRSEncode_8u.
  template <ByteRange Message, WritableByteRange Codeword>
  [[nodiscard]] Status encode(const Message& message, Codeword&& codeword) const noexcept {
    return encodeBytes(detail::bytesOf(message), detail::writableBytesOf(codeword));
  }

 private:
  // The work buffer of an encoding is 2n - k bytes (voks.h), below 2 * 255:
  // small enough for the stack, which keeps encode const and shareable.
  static constexpr std::size_t kMaxBuffer = 2 * 255;

  struct State {
    State(const Field& f, int codeN, int codeK, FirstRoot firstRoot)
        : field(f), n(codeN), k(codeK), context(detail::allocate<RSEncodeContext_8u>(voksRSEncodeGetSize_8u, n, k)) {
      detail::require(voksRSEncodeInit_8u(n, k, field.context(), firstRoot.element(), context.get()));
    }
    Field field;
    int n, k;
    detail::Block<RSEncodeContext_8u> context;
  };

  Encoder(const Code& code, const Field& field)
      : Encoder(field, code.n, code.k, FirstRoot(field.alphaPower(code.fcr))) {}

  Status encodeBytes(std::span<const std::uint8_t> message, std::span<std::uint8_t> codeword) const noexcept {
    if (!state_) return vokErrNullPtr;
    if (message.size() != static_cast<std::size_t>(state_->k) || codeword.size() != static_cast<std::size_t>(state_->n))
      return vokErrLength;
    std::array<std::uint8_t, kMaxBuffer> buffer;
    return voksRSEncode_8u(message.data(), codeword.data(), state_->context.get(), buffer.data());
  }

  std::unique_ptr<const State> state_;
};

enum class Algorithm { BerlekampMassey, Euclid };

// What a successful decoding repaired; empty spans otherwise. The spans point
// into the workspace of the call and last until its next use.
struct Correction {
  Status status;
  // Every position repaired, in increasing order: each byte the decoder
  // changed, and each erasure, also one whose byte was already right.
  std::span<const std::int32_t> positions;
  // The erasures among them (the erasure list, in increasing order, each
  // position once).
  std::span<const std::int32_t> erasures;
  // The errors found: repaired positions that were not on the erasure list.
  [[nodiscard]] std::size_t errorCount() const noexcept { return positions.size() - erasures.size(); }
};

class Decoder;

// The work memory of one decoding call at a time: each thread that shares a
// decoder brings its own. A workspace made for a decoder serves it and every
// decoder whose n and work buffer are no larger (a Euclidean decoder's buffer
// is larger than a Berlekamp-Massey one's of the same code); others refuse it.
class Workspace {
 public:
  explicit Workspace(const Decoder& decoder);

 private:
  friend class Decoder;

  struct Storage {
    Storage(std::int32_t size, int codeN)
        : bufferSize(size),
          n(codeN),
          buffer(std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(size))),
          received(std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(codeN))),
          positions(std::make_unique<std::int32_t[]>(static_cast<std::size_t>(codeN))),
          erasures(std::make_unique<std::int32_t[]>(static_cast<std::size_t>(codeN))) {}
    std::int32_t bufferSize;
    int n;
    std::unique_ptr<std::uint8_t[]> buffer, received;
    std::unique_ptr<std::int32_t[]> positions, erasures;
  };

  Workspace(std::int32_t bufferSize, int n) : storage_(std::make_unique<Storage>(bufferSize, n)) {}

  std::unique_ptr<Storage> storage_;
};

// Decoder with one of the two algorithms. Its const calls only read it:
// threads may share one, each with its own Workspace.
class Decoder {
 public:
  explicit Decoder(const Code& code, Algorithm algorithm = Algorithm::BerlekampMassey)
      : Decoder(code, Field(code.fieldMask), algorithm) {}
  Decoder(const Field& field, int n, int k, FirstRoot firstRoot, Algorithm algorithm = Algorithm::BerlekampMassey)
      : state_(std::make_unique<State>(field, n, k, firstRoot, algorithm)), own_(*this) {}

  [[nodiscard]] int n() const noexcept { return state_ ? state_->n : 0; }
  [[nodiscard]] int k() const noexcept { return state_ ? state_->k : 0; }

  // Corrects the n-byte word in place; erasures lists the indices of bytes
  // known to be lost. vokErrNullPtr from a moved-from decoder, vokErrBadArg
  // for a workspace made for a larger code or another algorithm, vokErrLength
  // when the word's length is not n, vokErrBadArg when the list is longer
  // than n - k; otherwise the status of the C decoder (vokErrDecodeFail
  // leaves the word as received).
  template <WritableByteRange Word>
  [[nodiscard]] Status decode(Word&& word, std::span<const std::int32_t> erasures,
                              Workspace& workspace) const noexcept {
    const std::span<std::uint8_t> bytes = detail::writableBytesOf(word);
    if (const Status refused = check(bytes, erasures, workspace); !refused) return refused;
    return call(bytes, erasures, workspace);
  }

  // As decode, and tells what it repaired.
  template <WritableByteRange Word>
  [[nodiscard]] Correction correct(Word&& word, std::span<const std::int32_t> erasures,
                                   Workspace& workspace) const noexcept {
    const std::span<std::uint8_t> bytes = detail::writableBytesOf(word);
    if (const Status refused = check(bytes, erasures, workspace); !refused) return {refused, {}, {}};
    Workspace::Storage& storage = *workspace.storage_;
    std::memcpy(storage.received.get(), bytes.data(), bytes.size());
    const Status status = call(bytes, erasures, workspace);
    if (!status) return {status, {}, {}};
    return report(bytes, erasures, storage);
  }

  // The same with the decoder's own workspace: one thread at a time.
  template <WritableByteRange Word>
  [[nodiscard]] Status decode(Word&& word, std::span<const std::int32_t> erasures = {}) noexcept {
    return decode(word, erasures, own_);
  }
  template <WritableByteRange Word>
  [[nodiscard]] Correction correct(Word&& word, std::span<const std::int32_t> erasures = {}) noexcept {
    return correct(word, erasures, own_);
  }

 private:
  friend class Workspace;
  using DecodeCall = VokResult (*)(const std::int32_t*, std::int32_t, std::uint8_t*, const RSDecodeContext_8u*,
                                   std::uint8_t*);

  struct State {
    State(const Field& f, int codeN, int codeK, FirstRoot firstRoot, Algorithm algorithm)
        : field(f),
          n(codeN),
          k(codeK),
          decode(algorithm == Algorithm::Euclid ? voksRSDecodeEE_8u : voksRSDecodeBM_8u),
          context(detail::allocate<RSDecodeContext_8u>(voksRSDecodeGetSize_8u, n, k)) {
      detail::require(voksRSDecodeInit_8u(n, k, field.context(), firstRoot.element(), context.get()));
      bufferSize = detail::queriedSize(
          algorithm == Algorithm::Euclid ? voksRSDecodeEEGetBufferSize_8u : voksRSDecodeBMGetBufferSize_8u,
          context.get());
    }
    Field field;
    int n, k;
    DecodeCall decode;
    detail::Block<RSDecodeContext_8u> context;
    std::int32_t bufferSize = 0;
  };

  Decoder(const Code& code, const Field& field, Algorithm algorithm)
      : Decoder(field, code.n, code.k, FirstRoot(field.alphaPower(code.fcr)), algorithm) {}

  Status check(std::span<const std::uint8_t> word, std::span<const std::int32_t> erasures,
               const Workspace& workspace) const noexcept {
    if (!state_) return vokErrNullPtr;
    const Workspace::Storage* storage = workspace.storage_.get();
    if (!storage || storage->bufferSize < state_->bufferSize || storage->n < state_->n) return vokErrBadArg;
    if (word.size() != static_cast<std::size_t>(state_->n)) return vokErrLength;
    if (erasures.size() > static_cast<std::size_t>(state_->n - state_->k)) return vokErrBadArg;
    return vokOk;
  }

  Status call(std::span<std::uint8_t> word, std::span<const std::int32_t> erasures,
              Workspace& workspace) const noexcept {
    return state_->decode(erasures.data(), static_cast<std::int32_t>(erasures.size()), word.data(),
                          state_->context.get(), workspace.storage_->buffer.get());
  }

  // Bit j is set when byte j of the sixteen at word differs from byte j of
  // those at received (SSE2, which every x86-64 processor has).
  static std::uint64_t changedBytes(const std::uint8_t* word, const std::uint8_t* received) noexcept {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(received));
    return ~static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(now, before))) & 0xFFFFu;
  }

  // The positions of a successful call: the bytes that differ from the copy
  // taken before it, found sixteen at a time (four groups fill a word of the
  // bitmap; the last, partial group is read as the sixteen bytes that end the
  // word), and the erasures (checked by the C decoder to lie in 0 .. n - 1),
  // in one bitmap of the word.
  static Correction report(std::span<const std::uint8_t> word, std::span<const std::int32_t> erasures,
                           Workspace::Storage& storage) noexcept {
    std::array<std::uint64_t, 4> erased{}, repaired{};
    for (const std::int32_t at : erasures) erased[static_cast<std::size_t>(at) / 64] |= 1ull << (at % 64);
    const std::uint8_t* received = storage.received.get();
    const std::size_t n = word.size();
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64)
      repaired[i / 64] = changedBytes(word.data() + i, received + i) |
                         changedBytes(word.data() + i + 16, received + i + 16) << 16 |
                         changedBytes(word.data() + i + 32, received + i + 32) << 32 |
                         changedBytes(word.data() + i + 48, received + i + 48) << 48;
    for (; i + 16 <= n; i += 16) repaired[i / 64] |= changedBytes(word.data() + i, received + i) << (i % 64);
    if (i < n && n >= 16) {
      const std::uint64_t last = changedBytes(word.data() + n - 16, received + n - 16) >> (16 - (n - i));
      repaired[i / 64] |= last << (i % 64);
    } else {
      for (; i < n; ++i)
        if (word[i] != received[i]) repaired[i / 64] |= 1ull << (i % 64);
    }

    std::size_t positions = 0, erasuresFound = 0;
    for (std::size_t w = 0; w < repaired.size(); ++w)
      for (std::uint64_t bits = repaired[w] | erased[w]; bits != 0; bits &= bits - 1) {
        const int bit = std::countr_zero(bits);
        const auto at = static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(bit));
        storage.positions[positions++] = at;
        if ((erased[w] >> bit) & 1u) storage.erasures[erasuresFound++] = at;
      }
    return {vokOk, {storage.positions.get(), positions}, {storage.erasures.get(), erasuresFound}};
  }

  std::unique_ptr<const State> state_;
  Workspace own_;
};

inline Workspace::Workspace(const Decoder& decoder)
    : Workspace(decoder.state_ ? decoder.state_->bufferSize : 0, decoder.n()) {}

// ===================================================================
// Codes whose symbols are written in another representation.
//
// A code whose roots are alpha^(prim (fcr + i)), prim > 1, is not a code of
// consecutive powers of its field's alpha, but it is one over another
// representation of the same field: when gcd(prim, q - 1) = 1, beta =
// alpha^prim is primitive, its minimal polynomial builds a field in which
// beta is x, and writing each symbol in the basis 1, beta, ..., beta^(m-1)
// turns the code into the one with roots x^(fcr + i) there. The change of
// representation is GF(2)-linear: a table of bytes each way, built once per
// code. Symbols written in CCSDS's dual basis take one more linear map.
//
// SpacedEncoder and SpacedDecoder map the caller's bytes into that field,
// run the plain code there and map back; with prim = 1 and the
// conventional basis they are the plain Encoder and Decoder.

// How a symbol's bits stand for a field element.
enum class Basis {
  Conventional,  // bit i is the coefficient of alpha^i
  CcsdsDual,     // CCSDS's dual basis; only over the field 0x187
};

// Everything of a code but its lengths: the field's generator mask, the
// first consecutive root fcr, the spacing prim of the roots
// alpha^(prim (fcr + i)), gcd(prim, q - 1) = 1, and the symbols' basis.
struct CodeFamily {
  std::uint32_t fieldMask;
  int fcr;
  int prim = 1;
  Basis basis = Basis::Conventional;
};

// A code of a family with its lengths n and k.
struct SpacedCode {
  CodeFamily family;
  int n;
  int k;
};

// CCSDS's Reed-Solomon code: x^8 + x^7 + x^2 + x + 1, roots alpha^(11 j)
// for j = 112 .. 143, symbols in the dual basis. ccsdsCode(pad) is the
// (255, 223) code shortened by pad symbols.
inline constexpr CodeFamily kCcsdsFamily{.fieldMask = 0x187, .fcr = 112, .prim = 11, .basis = Basis::CcsdsDual};
constexpr SpacedCode ccsdsCode(int pad = 0) noexcept { return {kCcsdsFamily, 255 - pad, 223 - pad}; }

namespace detail {

using ByteTable = std::array<std::uint8_t, 256>;

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// 16 bytes of a GF(2)-linear map at a time: the image of a byte is the XOR
// of its low nibble's and its high nibble's, two byte shuffles of a register.
__attribute__((target("ssse3"))) inline void mapLinearSsse3(const std::uint8_t* low, const std::uint8_t* high,
                                                            const std::uint8_t* from, std::uint8_t* to,
                                                            std::size_t count) noexcept {
  const __m128i lows = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low));
  const __m128i highs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(high));
  const __m128i nibble = _mm_set1_epi8(0x0F);
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i l = _mm_shuffle_epi8(lows, _mm_and_si128(x, nibble));
    const __m128i h = _mm_shuffle_epi8(highs, _mm_and_si128(_mm_srli_epi16(x, 4), nibble));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_xor_si128(l, h));
  }
  for (; i < count; ++i) to[i] = static_cast<std::uint8_t>(low[from[i] & 15] ^ high[from[i] >> 4]);
}

inline bool hasSsse3() noexcept {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#define VOKS_HPP_VECTOR_MAPS 1
#endif

// A byte map as a table. Over GF(256) every byte is a field element and the
// map is GF(2)-linear on all of them, so it is also kept as the images of
// the 16 low and the 16 high nibbles, which vector code applies 16 bytes at
// a time.
class ByteMap {
 public:
  ByteMap(const ByteTable& table, bool linear) : table_(table), linear_(linear) {
    for (std::size_t i = 0; i < 16; ++i) {
      low_[i] = table[i];
      high_[i] = table[i << 4];
    }
  }

  [[nodiscard]] std::uint8_t operator[](std::uint8_t b) const noexcept { return table_[b]; }

  // to[i] = map(from[i]); from and to are the same array or do not overlap.
  void apply(const std::uint8_t* from, std::uint8_t* to, std::size_t count) const noexcept {
#ifdef VOKS_HPP_VECTOR_MAPS
    if (linear_ && hasSsse3()) {
      mapLinearSsse3(low_.data(), high_.data(), from, to, count);
      return;
    }
#endif
    for (std::size_t i = 0; i < count; ++i) to[i] = table_[from[i]];
  }

 private:
  ByteTable table_;
  std::array<std::uint8_t, 16> low_{}, high_{};
  bool linear_;
};

// The caller's bytes as the inner field's and back. Bytes at or above q map
// to themselves, so that the inner code refuses them as out of range.
struct SymbolMap {
  ByteMap inward;
  ByteMap outward;
};

// The plain code a family's codes become: its field, its first root and the
// map to it (null when the caller's bytes are already that field's).
struct InnerCode {
  Field field;
  FirstRoot firstRoot;
  std::shared_ptr<const SymbolMap> map;
};

inline std::uint8_t product(const Field& field, std::uint8_t a, std::uint8_t b) {
  std::uint8_t r = 0;
  require(voksGFMul_8u(a, b, &r, field.context()));
  return r;
}

// The monic binary polynomial of degree m, as a mask, that the element is a
// root of: its minimal polynomial when the element is primitive.
inline std::uint32_t minimalPolynomial(const Field& field, std::uint8_t element) {
  const int m = field.m();
  for (std::uint32_t low = 0; low < (1u << m); ++low) {
    const std::uint32_t mask = (1u << m) | low;
    std::uint8_t value = 0;
    for (int i = m; i >= 0; --i) value = static_cast<std::uint8_t>(product(field, value, element) ^ ((mask >> i) & 1u));
    if (value == 0) return mask;
  }
  throw Error(vokErrBadArg);
}

// The GF(2)-linear map of the q field bytes that sends bit j to images[j];
// bytes at or above q map to themselves.
inline ByteTable linearMap(std::span<const std::uint8_t> images, int q) {
  ByteTable table{};
  for (int b = 0; b < 256; ++b) {
    std::uint8_t image = static_cast<std::uint8_t>(b);
    if (b < q) {
      image = 0;
      for (std::size_t j = 0; j < images.size(); ++j)
        if ((b >> j) & 1) image ^= images[j];
    }
    table[static_cast<std::size_t>(b)] = image;
  }
  return table;
}

// The inverse of a byte table; vokErrBadArg when it is not a bijection.
inline ByteTable inverse(const ByteTable& table) {
  ByteTable inv{};
  std::array<bool, 256> hit{};
  for (std::size_t b = 0; b < table.size(); ++b) {
    if (hit[table[b]]) throw Error(vokErrBadArg);
    hit[table[b]] = true;
    inv[table[b]] = static_cast<std::uint8_t>(b);
  }
  return inv;
}

// The absolute trace x + x^2 + x^4 + ... + x^(2^(m-1)), 0 or 1.
inline std::uint8_t trace(const Field& field, std::uint8_t x) {
  std::uint8_t sum = 0;
  for (int i = 0; i < field.m(); ++i, x = product(field, x, x)) sum ^= x;
  return sum;
}

// CCSDS's dual basis of the field 0x187 is the trace-dual basis of
// 1, gamma, ..., gamma^7 with gamma = alpha^117: the symbol of an element z
// has the bits z_j = Tr(gamma^j z), z_0 the most significant.
inline ByteTable ccsdsDualFromConventional(const Field& field) {
  std::array<std::uint8_t, 8> images{};
  for (int i = 0; i < 8; ++i) {
    const std::uint8_t z = field.alphaPower(i);
    for (int j = 0; j < 8; ++j)
      images[static_cast<std::size_t>(i)] |=
          static_cast<std::uint8_t>(trace(field, product(field, field.alphaPower(117 * j), z)) << (7 - j));
  }
  return linearMap(images, 256);
}

inline InnerCode innerCode(const CodeFamily& family) {
  const Field outer(family.fieldMask);
  const int q = outer.q();
  if (family.prim < 1 || std::gcd(family.prim, q - 1) != 1) throw Error(vokErrBadArg);
  if (family.basis == Basis::CcsdsDual && family.fieldMask != kCcsdsFamily.fieldMask) throw Error(vokErrBadArg);
  if (family.prim == 1 && family.basis == Basis::Conventional)
    return {outer, FirstRoot(outer.alphaPower(family.fcr)), nullptr};

  const std::uint8_t beta = outer.alphaPower(family.prim);
  const Field inner(minimalPolynomial(outer, beta));  // refused unless irreducible
  // A primitive generator polynomial makes x the inner field's alpha (x is 1
  // in GF(2)), which the first root below and the decoder's roots
  // x^(fcr + i) rely on.
  if (inner.alphaPower(1) != (q > 2 ? 2 : 1)) throw Error(vokErrBadArg);

  std::array<std::uint8_t, 8> powers{1};
  for (std::size_t j = 1; j < powers.size(); ++j) powers[j] = product(outer, powers[j - 1], beta);
  ByteTable outward = linearMap(std::span(powers).first(static_cast<std::size_t>(outer.m())), q);
  if (family.basis == Basis::CcsdsDual) {
    const ByteTable toDual = ccsdsDualFromConventional(outer);
    for (std::uint8_t& b : outward) b = toDual[b];
  }
  const bool linear = q == 256;
  auto map = std::make_shared<SymbolMap>(SymbolMap{ByteMap(inverse(outward), linear), ByteMap(outward, linear)});
  return {inner, FirstRoot(inner.alphaPower(family.fcr)), std::move(map)};
}

}  // namespace detail

// Systematic encoder of a spaced code. Its calls only read it: threads may
// share one.
class SpacedEncoder {
 public:
  explicit SpacedEncoder(const SpacedCode& code) : SpacedEncoder(detail::innerCode(code.family), code.n, code.k) {}

  [[nodiscard]] int n() const noexcept { return encoder_.n(); }
  [[nodiscard]] int k() const noexcept { return encoder_.k(); }

  // As Encoder::encode: the n-byte codeword of the k-byte message, which
  // come first in it, unchanged.
  template <ByteRange Message, WritableByteRange Codeword>
  [[nodiscard]] Status encode(const Message& message, Codeword&& codeword) const noexcept {
    if (!map_) return encoder_.encode(message, codeword);
    return encodeMapped(detail::bytesOf(message), detail::writableBytesOf(codeword));
  }

 private:
  friend class Interleaved;

  SpacedEncoder(const detail::InnerCode& inner, int n, int k)
      : encoder_(inner.field, n, k, inner.firstRoot), map_(inner.map) {}

  Status encodeMapped(std::span<const std::uint8_t> message, std::span<std::uint8_t> codeword) const noexcept {
    if (message.size() != static_cast<std::size_t>(k()) || codeword.size() != static_cast<std::size_t>(n()))
      return vokErrLength;
    std::array<std::uint8_t, 255> inner;
    map_->inward.apply(message.data(), inner.data(), message.size());
    const Status status =
        encoder_.encode(std::span(inner.data(), message.size()), std::span(inner.data(), codeword.size()));
    if (!status) return status;
    std::memmove(codeword.data(), message.data(), message.size());  // the message comes through unchanged
    map_->outward.apply(inner.data() + message.size(), codeword.data() + message.size(),
                        codeword.size() - message.size());
    return status;
  }

  Encoder encoder_;
  std::shared_ptr<const detail::SymbolMap> map_;
};

// Decoder of a spaced code. Its const calls only read it: threads may share
// one, each with its own workspace().
class SpacedDecoder {
 public:
  explicit SpacedDecoder(const SpacedCode& code, Algorithm algorithm = Algorithm::BerlekampMassey)
      : SpacedDecoder(detail::innerCode(code.family), code.n, code.k, algorithm) {}

  [[nodiscard]] int n() const noexcept { return decoder_.n(); }
  [[nodiscard]] int k() const noexcept { return decoder_.k(); }
  [[nodiscard]] Workspace workspace() const { return Workspace(decoder_); }

  // As Decoder::decode and Decoder::correct. A word that fails is left as
  // received; a word that decodes gets only its repaired bytes written.
  template <WritableByteRange Word>
  [[nodiscard]] Status decode(Word&& word, std::span<const std::int32_t> erasures,
                              Workspace& workspace) const noexcept {
    if (!map_) return decoder_.decode(word, erasures, workspace);
    return correctMapped(detail::writableBytesOf(word), erasures, workspace).status;
  }
  template <WritableByteRange Word>
  [[nodiscard]] Correction correct(Word&& word, std::span<const std::int32_t> erasures,
                                   Workspace& workspace) const noexcept {
    if (!map_) return decoder_.correct(word, erasures, workspace);
    return correctMapped(detail::writableBytesOf(word), erasures, workspace);
  }

  // The same with the decoder's own workspace: one thread at a time.
  template <WritableByteRange Word>
  [[nodiscard]] Status decode(Word&& word, std::span<const std::int32_t> erasures = {}) noexcept {
    return decode(word, erasures, own_);
  }
  template <WritableByteRange Word>
  [[nodiscard]] Correction correct(Word&& word, std::span<const std::int32_t> erasures = {}) noexcept {
    return correct(word, erasures, own_);
  }

 private:
  friend class Interleaved;

  SpacedDecoder(const detail::InnerCode& inner, int n, int k, Algorithm algorithm)
      : decoder_(inner.field, n, k, inner.firstRoot, algorithm), map_(inner.map), own_(decoder_) {}

  Correction correctMapped(std::span<std::uint8_t> word, std::span<const std::int32_t> erasures,
                           Workspace& workspace) const noexcept {
    if (word.size() != static_cast<std::size_t>(n())) return {vokErrLength, {}, {}};
    std::array<std::uint8_t, 255> inner;
    map_->inward.apply(word.data(), inner.data(), word.size());
    const Correction fixed = decoder_.correct(std::span(inner.data(), word.size()), erasures, workspace);
    for (const std::int32_t at : fixed.positions)
      word[static_cast<std::size_t>(at)] = map_->outward[inner[static_cast<std::size_t>(at)]];
    return fixed;
  }

  Decoder decoder_;
  std::shared_ptr<const detail::SymbolMap> map_;
  Workspace own_;
};

// ===================================================================
// Interleaved codewords.
//
// Standards that send several codewords as one stream interleave them: the
// data bytes column by column (byte j of every block that has one, in block
// order, then bytes j + 1), then the parity bytes the same way. With equal
// blocks, byte j of block b is thus at j * B + b in both parts (Data
// Matrix's i mod B, CCSDS's depth I); a block with fewer bytes than others
// drops out of the columns past its end (QR code's short blocks).

// The lengths of one block: n bytes, k of them data.
struct BlockLengths {
  int n;
  int k;
};

// Where a block's data come from in the message.
enum class MessageOrder {
  Blocks,  // block 0's data, then block 1's, and so on (QR code)
  Stream,  // as the stream sends them: the stream begins with the message (Data Matrix, CCSDS)
};

// Blocks of one code family sent as one stream of n() bytes, k() of them the
// message's. Its calls use the object's own memory: one thread at a time.
// The constructor throws voks::Error: vokErrBadArg for no blocks, the
// refusal of a block's lengths as Encoder gives it, vokErrOutOfRange for a
// stream longer than 2^31 - 1 bytes. A moved-from object has n() = k() = 0
// and its calls answer vokErrNullPtr.
class Interleaved {
 public:
  Interleaved(const CodeFamily& family, std::vector<BlockLengths> blocks, MessageOrder order,
              Algorithm algorithm = Algorithm::BerlekampMassey)
      : state_(std::make_unique<State>(family, std::move(blocks), order, algorithm)) {}

  [[nodiscard]] int n() const noexcept { return state_ ? state_->n : 0; }
  [[nodiscard]] int k() const noexcept { return state_ ? state_->k : 0; }
  [[nodiscard]] std::span<const BlockLengths> blocks() const noexcept {
    return state_ ? std::span<const BlockLengths>(state_->blocks) : std::span<const BlockLengths>();
  }

  // Writes the n-byte stream of the k-byte message (the two may overlap).
  // vokErrLength when a range's length is not k or n; otherwise the first
  // block encoder's refusal, writing nothing.
  template <ByteRange Message, WritableByteRange Stream>
  [[nodiscard]] Status encode(const Message& message, Stream&& stream) noexcept {
    if (!state_) return vokErrNullPtr;
    return state_->encode(detail::bytesOf(message), detail::writableBytesOf(stream));
  }

  // Corrects the n-byte stream in place; erasures lists stream indices of
  // bytes known to be lost. vokErrLength when the stream is not n bytes,
  // vokErrBadArg for an index outside it; vokErrDecodeFail, leaving the
  // stream as received, when any block fails (or gets more erasures than
  // its parity); otherwise the first block decoder's refusal.
  template <WritableByteRange Stream>
  [[nodiscard]] Status decode(Stream&& stream, std::span<const std::int32_t> erasures = {}) noexcept {
    if (!state_) return vokErrNullPtr;
    return state_->decode(detail::writableBytesOf(stream), erasures);
  }

  // The message of an n-byte stream, in the message's order.
  template <ByteRange Stream, WritableByteRange Message>
  [[nodiscard]] Status message(const Stream& stream, Message&& message) const noexcept {
    if (!state_) return vokErrNullPtr;
    return state_->message(detail::bytesOf(stream), detail::writableBytesOf(message));
  }

 private:
  // The blocks lie one after the other in the scratch memory; position
  // gives each byte's place in the stream, blockAt and inBlock the block and
  // the index in it of each stream byte, messageIndex each data byte's place
  // in the message (-1 for parity).
  struct State {
    State(const CodeFamily& family, std::vector<BlockLengths> lengths, MessageOrder messageOrder, Algorithm algorithm)
        : blocks(std::move(lengths)), order(messageOrder) {
      if (blocks.empty()) throw Error(vokErrBadArg);
      const detail::InnerCode inner = detail::innerCode(family);
      for (const BlockLengths& block : blocks) {
        shape.push_back(shapeIndex(inner, block, algorithm));
        if (n > std::numeric_limits<std::int32_t>::max() - block.n) throw Error(vokErrOutOfRange);
        offset.push_back(n);
        n += block.n;
        k += block.k;
        erasures.emplace_back().reserve(static_cast<std::size_t>(block.n - block.k));
      }
      lay();
    }

    // The encoder and decoder of the block's lengths, shared by the blocks
    // of the same lengths.
    std::size_t shapeIndex(const detail::InnerCode& inner, const BlockLengths& block, Algorithm algorithm) {
      for (std::size_t s = 0; s < encoders.size(); ++s)
        if (encoders[s].n() == block.n && encoders[s].k() == block.k) return s;
      encoders.push_back(SpacedEncoder(inner, block.n, block.k));
      decoders.push_back(SpacedDecoder(inner, block.n, block.k, algorithm));
      return encoders.size() - 1;
    }

    void lay() {
      scratch.resize(static_cast<std::size_t>(n));
      position.resize(scratch.size());
      messageIndex.assign(scratch.size(), -1);
      blockAt.resize(scratch.size());
      inBlock.resize(scratch.size());
      int longest = 0;
      for (const BlockLengths& block : blocks) longest = std::max(longest, block.n);
      std::int32_t next = 0;
      for (const bool data : {true, false})
        for (int j = 0; j < longest; ++j)
          for (std::size_t b = 0; b < blocks.size(); ++b) {
            const int at = data ? j : blocks[b].k + j;
            if (at >= (data ? blocks[b].k : blocks[b].n)) continue;
            position[static_cast<std::size_t>(offset[b] + at)] = next;
            blockAt[static_cast<std::size_t>(next)] = b;
            inBlock[static_cast<std::size_t>(next)] = at;
            ++next;
          }
      std::int32_t messageAt = 0;
      for (std::size_t b = 0; b < blocks.size(); ++b)
        for (int j = 0; j < blocks[b].k; ++j) {
          const auto f = static_cast<std::size_t>(offset[b] + j);
          messageIndex[f] = order == MessageOrder::Blocks ? messageAt++ : position[f];
        }
    }

    Status encode(std::span<const std::uint8_t> from, std::span<std::uint8_t> to) noexcept {
      if (from.size() != static_cast<std::size_t>(k) || to.size() != static_cast<std::size_t>(n)) return vokErrLength;
      for (std::size_t f = 0; f < scratch.size(); ++f)
        if (messageIndex[f] >= 0) scratch[f] = from[static_cast<std::size_t>(messageIndex[f])];
      for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::span<std::uint8_t> block = blockOf(b);
        if (const Status status = encoders[shape[b]].encode(block.first(static_cast<std::size_t>(blocks[b].k)), block);
            !status)
          return status;
      }
      scatter(to);
      return vokOk;
    }

    Status decode(std::span<std::uint8_t> bytes, std::span<const std::int32_t> streamErasures) noexcept {
      if (bytes.size() != static_cast<std::size_t>(n)) return vokErrLength;
      if (const Status status = distribute(streamErasures); !status) return status;
      for (std::size_t f = 0; f < scratch.size(); ++f) scratch[f] = bytes[static_cast<std::size_t>(position[f])];
      for (std::size_t b = 0; b < blocks.size(); ++b)
        if (const Status status = decoders[shape[b]].decode(blockOf(b), erasures[b]); !status) return status;
      scatter(bytes);
      return vokOk;
    }

    Status message(std::span<const std::uint8_t> from, std::span<std::uint8_t> to) const noexcept {
      if (from.size() != static_cast<std::size_t>(n) || to.size() != static_cast<std::size_t>(k)) return vokErrLength;
      for (std::size_t f = 0; f < position.size(); ++f)
        if (messageIndex[f] >= 0)
          to[static_cast<std::size_t>(messageIndex[f])] = from[static_cast<std::size_t>(position[f])];
      return vokOk;
    }

    std::span<std::uint8_t> blockOf(std::size_t b) noexcept {
      return std::span(scratch).subspan(static_cast<std::size_t>(offset[b]), static_cast<std::size_t>(blocks[b].n));
    }

    // Each block's erasures as indices within the block; a block that gets
    // more than its parity cannot be decoded.
    Status distribute(std::span<const std::int32_t> streamErasures) noexcept {
      for (const std::int32_t at : streamErasures)
        if (at < 0 || at >= n) return vokErrBadArg;
      for (std::vector<std::int32_t>& list : erasures) list.clear();
      for (const std::int32_t at : streamErasures) {
        const std::size_t b = blockAt[static_cast<std::size_t>(at)];
        if (erasures[b].size() == static_cast<std::size_t>(blocks[b].n - blocks[b].k)) return vokErrDecodeFail;
        erasures[b].push_back(inBlock[static_cast<std::size_t>(at)]);
      }
      return vokOk;
    }

    void scatter(std::span<std::uint8_t> stream) const noexcept {
      for (std::size_t f = 0; f < scratch.size(); ++f) stream[static_cast<std::size_t>(position[f])] = scratch[f];
    }

    std::vector<BlockLengths> blocks;
    MessageOrder order;
    int n = 0, k = 0;
    std::vector<std::size_t> shape;
    std::vector<int> offset;
    std::vector<SpacedEncoder> encoders;
    std::vector<SpacedDecoder> decoders;
    std::vector<std::vector<std::int32_t>> erasures;
    std::vector<std::uint8_t> scratch;
    std::vector<std::int32_t> position, messageIndex, inBlock;
    std::vector<std::size_t> blockAt;
  };

  std::unique_ptr<State> state_;
};

}  // namespace voks
