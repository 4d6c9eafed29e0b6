// The measured cases: the (255, 223) and (204, 188) codes under several kinds
// of damage with both solvers, and the grid of codes across parity counts
// and lengths, clean and with floor(p/2) errors, with Berlekamp-Massey.
#pragma once

#include <string>
#include <vector>

#include "support/bench_codes.hpp"

namespace voks_bench {

struct Case {
  FieldSpec field;
  int n, k;
  Damage damage;
  Solver solver;
};

// "gf256/n:255/k:223/errors:16/erasures:0".
std::string caseName(const Case& c);

// Every decoding case, each once.
std::vector<Case> decodeCases();

// The codes of the decoding cases, each once, for the encoding benchmarks.
std::vector<Case> encodeCodes();

}  // namespace voks_bench
