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

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "voks.h"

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

}  // namespace voks
