// The register R holds the partial remainder's p coefficients from the
// highest power down, byte j of R in bits 8(j mod 8) .. of word j / 8 (by
// value, whatever the machine's byte order). One message byte m makes the
// feedback f = m + R_0, moves R one byte towards its top, and adds f g:
//
//   R_j := R_(j+1) + f g_(p-1-j),  R_(p-1) := f g_0.
//
// f g comes as two rows of precomputed products: the low nibble's and the
// high nibble's, each row p bytes of the generator's coefficients times that
// nibble (multiplying by f is linear over f's bits). The 32 rows are built
// per call from the products of g with the m single-bit elements.
#include "rs/kernels/rs_parity_register.hpp"

#include <algorithm>
#include <array>

namespace voks {
namespace {

constexpr std::size_t kMaxWords = 32;  // 254 parity bytes in 64-bit words

using Row = std::array<std::uint64_t, kMaxWords>;

struct ProductRows {
  std::array<Row, 16> low, high;  // low[v] = v g, high[v] = (16 v) g
};

// bits[k] := (2^k) g in the register's byte order, for the field's m bits.
void singleBitRows(std::array<Row, 8>& bits, const PolyGF_8u& g, std::size_t words) {
  const GFContext_8u& gf = *g.field;
  const std::uint8_t* exp = gf.expTable;
  const std::uint8_t* log = gf.logTable;
  const std::uint32_t q = gf.q;
  const std::int32_t m = gf.m;
  const std::int32_t p = g.degree;
  std::uint32_t bitLog[8];
  for (std::int32_t k = 0; k < m; ++k) bitLog[k] = log[1u << k];
  for (auto& row : bits) std::fill(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(words), 0);
  for (std::int32_t j = 0; j < p; ++j) {
    const std::uint8_t c = g.coeffs[p - 1 - j];
    if (c == 0) continue;
    const std::uint32_t logC = log[c];
    const auto word = static_cast<std::size_t>(j / 8);
    const auto shift = static_cast<unsigned>(8 * (j % 8));
    for (std::int32_t k = 0; k < m; ++k)
      bits[static_cast<std::size_t>(k)][word] |= std::uint64_t{exp[gfReduce(bitLog[k] + logC, q)]} << shift;
  }
}

// rows[v] := the sum of bits[k] over the bits k of v; each row from the one
// without v's lowest bit.
void nibbleRows(std::array<Row, 16>& rows, const Row* bits, std::size_t words) {
  std::fill(rows[0].begin(), rows[0].begin() + static_cast<std::ptrdiff_t>(words), 0);
  for (unsigned v = 1; v < 16; ++v) {
    const Row& rest = rows[v & (v - 1)];
    const Row& bit = bits[__builtin_ctz(v)];
    for (std::size_t w = 0; w < words; ++w) rows[v][w] = rest[w] ^ bit[w];
  }
}

// Runs the register over the message with W words (W = 0: the count of
// words known only at run time), then unpacks the parity bytes.
template <std::size_t W>
void runRegister(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k, const ProductRows& rows,
                 std::size_t words, std::int32_t p) {
  if constexpr (W != 0) words = W;
  std::array<std::uint64_t, (W == 0 ? kMaxWords : W) + 1> reg{};  // the last word stays zero
  for (std::int32_t i = 0; i < k; ++i) {
    const auto f = static_cast<std::uint8_t>(message[i] ^ static_cast<std::uint8_t>(reg[0]));
    const Row& low = rows.low[f & 15u];
    const Row& high = rows.high[f >> 4];
    for (std::size_t w = 0; w < words; ++w) reg[w] = ((reg[w] >> 8) | (reg[w + 1] << 56)) ^ low[w] ^ high[w];
  }
  for (std::int32_t j = 0; j < p; ++j)
    parity[j] = static_cast<std::uint8_t>(reg[static_cast<std::size_t>(j / 8)] >> (8 * (j % 8)));
}

}  // namespace

void rsParityOf(std::uint8_t* parity, const std::uint8_t* message, std::int32_t k, const PolyGF_8u& generator) {
  const std::int32_t p = generator.degree;
  const auto words = static_cast<std::size_t>((p + 7) / 8);
  ProductRows rows;
  {
    std::array<Row, 8> bits;
    singleBitRows(bits, generator, words);
    nibbleRows(rows.low, bits.data(), words);
    nibbleRows(rows.high, bits.data() + 4, words);
  }
  // Up to 64 parity bytes, the register lives in named registers.
  switch (words) {
    case 1: return runRegister<1>(parity, message, k, rows, words, p);
    case 2: return runRegister<2>(parity, message, k, rows, words, p);
    case 3: return runRegister<3>(parity, message, k, rows, words, p);
    case 4: return runRegister<4>(parity, message, k, rows, words, p);
    case 5: return runRegister<5>(parity, message, k, rows, words, p);
    case 6: return runRegister<6>(parity, message, k, rows, words, p);
    case 7: return runRegister<7>(parity, message, k, rows, words, p);
    case 8: return runRegister<8>(parity, message, k, rows, words, p);
    default: return runRegister<0>(parity, message, k, rows, words, p);
  }
}

}  // namespace voks
