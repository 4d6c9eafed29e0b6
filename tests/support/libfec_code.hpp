// libfec's char codec (Debian's libfec-dev, a peer library) for an (n, k)
// code with the roots alpha^(prim (fcr + i)), shortened by its pad. Include
// it only where fec.h is found (VOKS_HAVE_LIBFEC).
#pragma once

#include <cstdint>
#include <vector>

extern "C" {
#include <fec.h>
}

namespace voks_test {

class LibfecCode {
 public:
  LibfecCode(int m, std::uint32_t mask, int n, int k, int fcr, int prim = 1)
      : n_(n), k_(k), rs_(init_rs_char(m, static_cast<int>(mask), fcr, prim, n - k, (1 << m) - 1 - n)) {}
  ~LibfecCode() {
    if (rs_ != nullptr) free_rs_char(rs_);
  }
  LibfecCode(const LibfecCode&) = delete;
  LibfecCode& operator=(const LibfecCode&) = delete;

  bool ok() const { return rs_ != nullptr; }
  std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& message) {
    std::vector<std::uint8_t> codeword = message;
    codeword.resize(static_cast<std::size_t>(n_));
    encode_rs_char(rs_, codeword.data(), codeword.data() + k_);
    return codeword;
  }
  // libfec overwrites the position array with the corrected locations, so
  // it gets room for n - k of them. Returns libfec's count, or -1.
  int decode(const std::vector<std::int32_t>& erasures, std::vector<std::uint8_t>& word) {
    std::vector<int> positions(erasures.begin(), erasures.end());
    positions.resize(static_cast<std::size_t>(n_ - k_) + 1);
    return decode_rs_char(rs_, word.data(), positions.data(), static_cast<int>(erasures.size()));
  }

 private:
  int n_, k_;
  void* rs_;
};

}  // namespace voks_test
