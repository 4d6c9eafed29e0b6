// Fields and codes for the coding targets: fields from a list of
// generators (every m from 2 to 8, primitive ones and some in which x is not
// primitive), codes of any valid parameters over them.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "support/binary_poly.hpp"
#include "support/fuzz_input.hpp"
#include "support/odd_blocks.hpp"
#include "support/reference_field.hpp"
#include "voks.h"

namespace voks_fuzz {

inline constexpr std::uint32_t kGenerators[] = {0x7,  0xB,  0x13,  0x1F,  0x25,  0x43,
                                                0x89, 0x11D, 0x11B, 0x187, 0x12B};

// A field chosen by the input: the reference and the library's context at
// an odd address, with a copy of the context's bytes to show that the
// calls on it only read it.
struct FuzzField {
  std::uint32_t mask;
  ReferenceField ref;
  GFContext_8u* context;
  std::vector<std::uint8_t> initial;

  FuzzField(Input& in, OddBlocks& blocks)
      : mask(kGenerators[in.byte() % std::size(kGenerators)]), ref(mask), context(build(blocks, mask)),
        initial(OddBlocks::snapshot(context, contextSize())) {}
  int q() const { return ref.q(); }
  std::size_t contextSize() const { return static_cast<std::size_t>(2 * q() + 40); }
  bool unchanged() const { return OddBlocks::unchanged(context, initial); }

 private:
  static GFContext_8u* build(OddBlocks& blocks, std::uint32_t mask) {
    const int m = voks_test::binaryDegree(mask);
    auto* gf = blocks.object<GFContext_8u>([m](std::int32_t* s) { return voksGFGetSize_8u(m, s); });
    require(voksGFInit_8u(m, voks_test::binaryCoefficients(mask, m).data(), gf) == vokOk);
    return gf;
  }
};

// Code parameters: length, dimension and first root.
struct CodeParameters {
  std::int32_t n, k;
  std::uint8_t root;
};

// A valid code over a field of q elements, chosen by the input.
inline CodeParameters chooseCode(Input& in, int q) {
  const int n = 2 + in.below(q - 2);
  return {n, 1 + in.below(n - 1), static_cast<std::uint8_t>(1 + in.below(q - 1))};
}

}  // namespace voks_fuzz
