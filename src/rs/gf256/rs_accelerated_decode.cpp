// Every polynomial of this path holds the composite images phi(c) of the
// coefficients c that the byte-wise pipeline holds. phi is a field
// isomorphism with phi(alpha^i) = beta^i, so the row's compositeExp and
// compositeLog tables serve as the exponent and logarithm tables of a field
// with q = 256, and the pipeline's solvers, Forney step and checks run
// unchanged on a field context that views them: every value, degree and
// decision is phi of, or equal to, the pipeline's. compositeLog[phi(v)] is
// the field's own logarithm of v, so the error values go back to the field
// through its exponent table.
//
// The work buffer, from its first 16-byte boundary, each area a whole number
// of 16-byte groups:
//
//   R        al(n)        the received word, lowest power first, composite
//   S        al(p + 1)    (Euclid: al(rho + p + 1)) the syndrome polynomial,
//                         then the modified syndromes (Euclid); after the
//                         Chien search, the root list
//   Omega    al(p + 1)    the evaluator
//   Lambda   al(p + 1)    the locator, then its derivative
//   scratch  7 al(p)      S_1..S_p kept for the correction check, then the
//                         error values
//
// Euclid's first dividend x^(p+1) lives in local storage. When the codeword
// is the work buffer itself, it is copied aside before the staging
// overwrites it and written back before any return.
#include "rs/gf256/rs_accelerated_decode.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "frame/context_id.hpp"
#include "rs/decode/rs_decode_sizes.hpp"
#include "rs/gf256/composite_kernels.hpp"
#include "rs/rs_byte_order.hpp"

namespace voks {
namespace {

constexpr std::int32_t kGroup = 16;

std::uint8_t* firstBoundary(std::uint8_t* buffer) {
  const auto misalignment = reinterpret_cast<std::uintptr_t>(buffer) & 15u;
  return misalignment == 0 ? buffer : buffer + (16 - misalignment);
}

// A field context over the composite tables of the decoder's row.
GFContext_8u compositeField(const RSDecodeContext_8u& rs) {
  GFContext_8u view{};
  view.id = CtxIdGF;
  view.m = 8;
  view.q = 256;
  view.generator = rs.field->generator;
  view.primitive = rs.compositeExp[1];
  view.expTable = rs.compositeExp;
  view.logTable = rs.compositeLog;
  return view;
}

struct Layout {
  std::uint8_t* received;
  WorkAreas areas;
};

Layout layOut(KeySolver solver, std::int32_t rho, const RSDecodeContext_8u& rs, const GFContext_8u* composite,
              std::uint8_t* buffer, std::uint8_t* dividend) {
  const std::int32_t parity = rsParity(rs);
  const std::int32_t syndromeSlots = solver == KeySolver::Euclid ? rho + parity + 1 : parity + 1;
  std::uint8_t* next = firstBoundary(buffer);
  const auto take = [&next](std::int32_t bytes) {
    std::uint8_t* area = next;
    next += rsAlign16(bytes);
    return area;
  };
  Layout layout{};
  layout.received = take(rs.n);
  WorkAreas& areas = layout.areas;
  areas.syndromes = polyView(composite, take(syndromeSlots), syndromeSlots, 0);
  areas.evaluator = polyView(composite, take(parity + 1), parity + 1, 0);
  areas.locator = polyView(composite, take(parity + 1), parity + 1, 0);
  areas.dividend = polyView(composite, dividend, parity + 2, 0);
  areas.syndromeCopy = next;
  areas.values = next + rsAlign16(parity);
  return layout;
}

// S_j at the composite images z_j of the roots, by blocks of 16 received
// coefficients with the lane-uniform multipliers z_j^16 (zero past the
// roots). Writes al(p) bytes.
void computeSyndromes(std::uint8_t* syndromes, const std::uint8_t* received, const RSDecodeContext_8u& rs,
                      const CompositeKernels& kernels) {
  const std::int32_t parity = rsParity(rs);
  const std::uint8_t* fieldLog = rs.field->logTable;
  alignas(16) std::array<std::uint8_t, 256> blockMultipliers;
  for (std::int32_t j = 0; j < rsAlign16(parity); ++j) {
    const std::uint8_t root = rs.rootTable[j];
    blockMultipliers[static_cast<std::size_t>(j)] = root == 0 ? 0 : rs.compositeExp[(16u * fieldLog[root]) % 255u];
  }
  kernels.compositeSyndromes(syndromes, received, rs.n, blockMultipliers.data(), rs.rootMultipliers, parity);
}

// The locator at beta^i for the points i = 256 - n .. 255, the inverse
// locators of the exponents n - 1 .. 0 of the code's positions, 16 points per
// pass over the locator.
std::int32_t chienOnCode(std::uint8_t* roots, const PolyGF_8u& locator, const RSDecodeContext_8u& rs) {
  const std::int32_t degree = locator.degree;
  if (degree == 0) return 0;
  const CompositeKernels& kernels = compositeKernels();
  const std::int32_t n = rs.n;
  const std::int32_t firstPoint = 256 - n;
  alignas(16) std::array<std::uint8_t, 256> values;
  for (std::int32_t g = firstPoint / kGroup; g < 256 / kGroup; ++g)
    kernels.compositeEval16(values.data() + kGroup * g, locator.coeffs, degree + 1, rs.powerMultipliers + 64 * g);
  std::int32_t found = 0;
  for (std::int32_t i = firstPoint; i < 256 && found < degree; ++i)
    if (values[static_cast<std::size_t>(i)] == 0) roots[found++] = static_cast<std::uint8_t>(255 - i);
  return found;
}

bool allZero(const std::uint8_t* bytes, std::int32_t count) {
  return std::all_of(bytes, bytes + count, [](std::uint8_t b) { return b == 0; });
}

}  // namespace

VokResult rsDecodeAccelerated(KeySolver solver, const ErasureList& erasures, std::uint8_t* codeword,
                              const RSDecodeContext_8u& rs, std::uint8_t* buffer) {
  const std::int32_t n = rs.n;
  const std::int32_t parity = rsParity(rs);
  const CompositeKernels& kernels = compositeKernels();
  const GFContext_8u composite = compositeField(rs);
  alignas(16) std::array<std::uint8_t, 256 + kGroup> dividend;
  Layout layout = layOut(solver, erasures.count, rs, &composite, buffer, dividend.data());
  WorkAreas& areas = layout.areas;

  alignas(16) std::array<std::uint8_t, 256> original;
  const bool inPlace = codeword == buffer;
  const std::uint8_t* source = codeword;
  if (inPlace) source = static_cast<const std::uint8_t*>(std::memcpy(original.data(), codeword, static_cast<std::size_t>(n)));
  rsReverseInto(layout.received, source, n);
  std::memset(layout.received + n, 0, static_cast<std::size_t>(rsAlign16(n) - n));
  kernels.compositeConvert(layout.received, layout.received, n, rs.toComposite);

  computeSyndromes(areas.syndromeCopy, layout.received, rs, kernels);
  bool corrected = true;
  std::int32_t count = 0;
  if (!allZero(areas.syndromeCopy, parity)) {
    areas.syndromes.coeffs[0] = 1;
    std::memcpy(areas.syndromes.coeffs + 1, areas.syndromeCopy, static_cast<std::size_t>(parity));
    areas.syndromes.degree = parity;
    polyNormalise(areas.syndromes);
    corrected = rsFindCorrections(solver, areas, erasures, rs, chienOnCode, count);
  }
  if (inPlace) std::memcpy(codeword, original.data(), static_cast<std::size_t>(n));
  if (!corrected) return vokErrDecodeFail;
  const std::uint8_t* fieldExp = rs.field->expTable;
  for (std::int32_t j = 0; j < count; ++j) {
    const std::uint8_t v = areas.values[j];
    if (v != 0) codeword[n - 1 - areas.roots()[j]] ^= fieldExp[rs.compositeLog[v]];
  }
  return vokOk;
}

}  // namespace voks
