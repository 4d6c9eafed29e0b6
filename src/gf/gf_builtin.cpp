/*
 * Constant tables for GF(2), the field over which voksGFInit_8u tests generator polynomials.
 */
#include "frame/context_id.hpp"
#include "gf/gf_context.hpp"

namespace voks {
namespace {
// The last entry, exp[q - 1], wraps round to 1.
constexpr std::uint8_t kGF2Exp[2] = {1, 1};
constexpr std::uint8_t kGF2Log[2] = {kLogOfZero, 0};
}  // namespace

const GFContext_8u BuiltinGF2 = {CtxIdGF, 1, 2, 3, 2, {}, kGF2Exp, kGF2Log};

}  // namespace voks
