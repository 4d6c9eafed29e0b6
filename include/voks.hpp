// voks for C++20: owning types over the C interface of voks.h.
//
// - voks::Field, voks::Encoder and voks::Decoder each allocate their context
//   and work buffer from the library's size queries and free them when they
//   go. They are move-only; moving one keeps its context where it is, so an
//   encoder or decoder stays valid when its field is moved. A field must
//   outlive every encoder and decoder built on it.
// - Construction fails by throwing voks::Error, which carries the status
//   (std::bad_alloc when memory runs out). Encoding and decoding report a
//   voks::Status value and throw nothing.
// - encode and decode cost the C call and a length check, nothing more.
//   Decoder::correct also reports which bytes the decoding changed: it copies
//   the word before the call and compares after it. Field::alphaPower throws
//   voks::Error for an exponent at or above q.
// - An encoder or a decoder serves one thread at a time (it owns its work
//   buffer): give each thread its own. A field may be shared.
// - A moved-from object holds no context: its calls answer vokErrNullPtr.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>

#include "voks.h"

namespace voks {

// The status of one call, as a value.
class Status {
 public:
  constexpr Status(VokResult code = vokOk) noexcept : code_(code) {}
  constexpr VokResult code() const noexcept { return code_; }
  constexpr bool ok() const noexcept { return code_ == vokOk; }
  constexpr explicit operator bool() const noexcept { return ok(); }
  // "vokErrDecodeFail: the word could not be decoded; ...".
  const char* text() const noexcept { return voksStatusText(code_); }
  friend constexpr bool operator==(Status, Status) = default;

 private:
  VokResult code_;
};

// Thrown by the constructors when the library refuses the set-up.
class Error : public std::runtime_error {
 public:
  explicit Error(Status status) : std::runtime_error(status.text()), status_(status) {}
  Status status() const noexcept { return status_; }

 private:
  Status status_;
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

}  // namespace detail

// GF(2^m) from a binary generator polynomial given as a mask (0x11D).
class Field {
 public:
  explicit Field(std::uint32_t mask) {
    std::uint8_t coeffs[9];
    detail::require(voksGFCoeffsFromMask_8u(mask, &m_, coeffs));
    context_ = detail::allocate<GFContext_8u>(voksGFGetSize_8u, m_);
    detail::require(voksGFInit_8u(m_, coeffs, context_.get()));
  }

  int m() const noexcept { return m_; }
  int q() const noexcept { return 1 << m_; }
  // alpha^e, 0 <= e < q; the first root of a code whose fcr is e.
  std::uint8_t alphaPower(std::uint8_t e) const {
    std::uint8_t r = 0;
    detail::require(voksGFExpAlpha_8u(e, &r, context()));
    return r;
  }
  const GFContext_8u* context() const noexcept { return context_.get(); }

 private:
  std::int32_t m_ = 0;
  detail::Block<GFContext_8u> context_;
};

// Systematic encoder of the (n, k) code with the roots firstRoot * alpha^i.
class Encoder {
 public:
  Encoder(const Field& field, int n, int k, std::uint8_t firstRoot)
      : n_(n), k_(k), context_(detail::allocate<RSEncodeContext_8u>(voksRSEncodeGetSize_8u, n, k)) {
    detail::require(voksRSEncodeInit_8u(n, k, field.context(), firstRoot, context_.get()));
    buffer_ = detail::allocate<std::uint8_t>(voksRSEncodeGetBufferSize_8u, context_.get());
  }

  int n() const noexcept { return n_; }
  int k() const noexcept { return k_; }

  // Writes the n-byte codeword of the k-byte message (the two may overlap).
  // vokErrLength when a span's length is not k or n; otherwise the status of
  // voksRSEncode_8u.
  Status encode(std::span<const std::uint8_t> message, std::span<std::uint8_t> codeword) noexcept {
    if (message.size() != static_cast<std::size_t>(k_) || codeword.size() != static_cast<std::size_t>(n_))
      return vokErrLength;
    return voksRSEncode_8u(message.data(), codeword.data(), context_.get(), buffer_.get());
  }

 private:
  int n_, k_;
  detail::Block<RSEncodeContext_8u> context_;
  detail::Block<std::uint8_t> buffer_;
};

enum class Algorithm { BerlekampMassey, Euclid };

// A decoding that reports its changes: the indices of the bytes the decoder
// changed, in increasing order (none unless the status is vokOk). The span
// points into the decoder and lasts until its next call.
struct Correction {
  Status status;
  std::span<const std::int32_t> changed;
};

// Decoder of the (n, k) code with the roots firstRoot * alpha^i, using one
// of the two algorithms.
class Decoder {
 public:
  Decoder(const Field& field, int n, int k, std::uint8_t firstRoot, Algorithm algorithm = Algorithm::BerlekampMassey)
      : n_(n),
        decode_(algorithm == Algorithm::Euclid ? voksRSDecodeEE_8u : voksRSDecodeBM_8u),
        context_(detail::allocate<RSDecodeContext_8u>(voksRSDecodeGetSize_8u, n, k)) {
    detail::require(voksRSDecodeInit_8u(n, k, field.context(), firstRoot, context_.get()));
    buffer_ = detail::allocate<std::uint8_t>(
        algorithm == Algorithm::Euclid ? voksRSDecodeEEGetBufferSize_8u : voksRSDecodeBMGetBufferSize_8u,
        context_.get());
    received_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(n));
    changed_ = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(n));
  }

  int n() const noexcept { return n_; }

  // Corrects the n-byte word in place; erasures lists the indices of bytes
  // known to be lost. vokErrLength when the word's length is not n,
  // vokErrBadArg when the list is longer than n; otherwise the status of
  // the C decoder (vokErrDecodeFail leaves the word as received).
  Status decode(std::span<std::uint8_t> word, std::span<const std::int32_t> erasures = {}) noexcept {
    if (word.size() != static_cast<std::size_t>(n_)) return vokErrLength;
    if (erasures.size() > static_cast<std::size_t>(n_)) return vokErrBadArg;
    return decode_(erasures.data(), static_cast<std::int32_t>(erasures.size()), word.data(), context_.get(),
                   buffer_.get());
  }

  // As decode, and tells which bytes it changed.
  Correction correct(std::span<std::uint8_t> word, std::span<const std::int32_t> erasures = {}) noexcept {
    if (!received_) return {vokErrNullPtr, {}};
    if (word.size() == static_cast<std::size_t>(n_)) std::memcpy(received_.get(), word.data(), word.size());
    const Status status = decode(word, erasures);
    std::size_t count = 0;
    if (status.ok())
      for (int i = 0; i < n_; ++i)
        if (word[static_cast<std::size_t>(i)] != received_[static_cast<std::size_t>(i)]) changed_[count++] = i;
    return {status, {changed_.get(), count}};
  }

 private:
  using DecodeCall = VokResult (*)(const std::int32_t*, std::int32_t, std::uint8_t*, const RSDecodeContext_8u*,
                                   std::uint8_t*);

  int n_;
  DecodeCall decode_;
  detail::Block<RSDecodeContext_8u> context_;
  detail::Block<std::uint8_t> buffer_;
  std::unique_ptr<std::uint8_t[]> received_;
  std::unique_ptr<std::int32_t[]> changed_;
};

}  // namespace voks
