/*
 * Builds the list of decoding cases and derives the list of encoding codes from it. Cases pass
 * through addOnce(), which drops repeats and keeps the order of first insertion, so overlapping
 * groups can be listed freely.
 */
#include "support/bench_grid.hpp"

#include <algorithm>
#include <initializer_list>

namespace voks_bench {
namespace {

bool sameCase(const Case& a, const Case& b) {
  return a.field == b.field && a.n == b.n && a.k == b.k && a.damage.errors == b.damage.errors &&
         a.damage.erasures == b.damage.erasures && a.solver == b.solver;
}

void addOnce(std::vector<Case>& cases, const Case& c) {
  if (std::none_of(cases.begin(), cases.end(), [&](const Case& o) { return sameCase(o, c); })) cases.push_back(c);
}

// An (n, n - p) code clean and with floor(p/2) errors, Berlekamp-Massey.
void addGridCode(std::vector<Case>& cases, FieldSpec field, int n, int p) {
  // For p = 32 this adds the code clean and with 16 errors.
  for (const int errors : {0, p / 2}) addOnce(cases, {field, n, n - p, {errors, 0}, Solver::BerlekampMassey});
}

}  // namespace

std::string caseName(const Case& c) {
  return c.field.name() + "/n:" + std::to_string(c.n) + "/k:" + std::to_string(c.k) +
         "/errors:" + std::to_string(c.damage.errors) + "/erasures:" + std::to_string(c.damage.erasures);
}

std::vector<Case> decodeCases() {
  std::vector<Case> cases;
  // Each entry keeps 2 * errors + erasures within the 32 parity symbols; {16, 0}, {0, 32} and {8,
  // 16} reach that limit exactly.
  const Damage damages255[] = {{0, 0}, {1, 0}, {8, 0}, {16, 0}, {0, 32}, {8, 16}};
  // Both solvers of a word side by side, so that they run moments apart.
  constexpr Solver kSolvers[] = {Solver::BerlekampMassey, Solver::Euclid};
  for (const Damage d : damages255)
    for (const Solver solver : kSolvers) addOnce(cases, {kGF256, 255, 223, d, solver});
  for (const Damage d : {Damage{0, 0}, Damage{8, 0}})
    for (const Solver solver : kSolvers) addOnce(cases, {kGF256, 204, 188, d, solver});
  // p = 32 is the (255, 223) code again; both of its cases are already listed and are skipped.
  for (const int p : {2, 4, 8, 16, 32, 64, 128}) addGridCode(cases, kGF256, 255, p);
  for (const int n : {32, 64, 128}) addGridCode(cases, kGF256, n, 16);
  for (const int p : {2, 4, 8, 16, 32}) addGridCode(cases, kGF64, 63, p);
  addGridCode(cases, kGF64, 32, 16);
  return cases;
}

std::vector<Case> encodeCodes() {
  std::vector<Case> codes;
  // Damage and solver are set to fixed values, so cases that differ only in those collapse into
  // one entry per code.
  for (const Case& c : decodeCases()) addOnce(codes, {c.field, c.n, c.k, {0, 0}, Solver::BerlekampMassey});
  return codes;
}

}  // namespace voks_bench
