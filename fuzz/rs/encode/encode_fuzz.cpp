// The encoder against the reference encoder: any code parameters (refused
// ones must leave the context untouched), any message bytes (a byte not
// below q writes nothing), and every placement the header allows: message
// and codeword apart, overlapping in any way, either or both of them the
// work buffer itself. Every object sits at an odd address.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/fields.hpp"
#include "support/fuzz_input.hpp"
#include "support/odd_blocks.hpp"
#include "support/reference_code.hpp"
#include "support/reference_field.hpp"
#include "voks.h"

namespace {

using namespace voks_fuzz;

// Mostly a valid code, sometimes any numbers.
CodeParameters chooseParameters(Input& in, int q) {
  if (in.byte() & 0x80) return {in.word() % 300, in.word() % 300, in.byte()};
  return chooseCode(in, q);
}

VokResult expectedInit(const CodeParameters& p, int q) {
  if (p.n < 2 || p.n >= q || p.k < 1 || p.k >= p.n) return vokErrOutOfRange;
  if (p.root == 0 || p.root >= q) return vokErrBadArg;
  return vokOk;
}

// Where the message and the codeword go: apart, in one array at any two
// offsets, or at the start of the work buffer.
enum class Placement { Apart, Overlapping, MessageInBuffer, CodewordInBuffer, BothInBuffer, kCount };

struct Layout {
  std::uint8_t* message;
  std::uint8_t* codeword;
  // Every byte the call may touch, besides the work buffer.
  std::uint8_t* region;
  std::size_t regionSize;
};

Layout place(OddBlocks& blocks, Input& in, Placement placement, int n, int k, std::uint8_t* buffer) {
  const auto un = static_cast<std::size_t>(n), uk = static_cast<std::size_t>(k);
  switch (placement) {
    case Placement::Overlapping: {
      std::uint8_t* array = blocks.bytes(un + uk);
      return {array + in.below(n + 1), array + in.below(k + 1), array, un + uk};
    }
    case Placement::MessageInBuffer: {
      std::uint8_t* codeword = blocks.bytes(un);
      return {buffer, codeword, codeword, un};
    }
    case Placement::CodewordInBuffer: {
      std::uint8_t* message = blocks.bytes(uk);
      return {message, buffer, message, uk};
    }
    case Placement::BothInBuffer:
      return {buffer, buffer, buffer, 0};
    default: {
      std::uint8_t* array = blocks.bytes(un + uk);
      return {array, array + uk, array, un + uk};
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  OddBlocks blocks(in);
  const FuzzField field(in, blocks);
  const int q = field.q();
  const CodeParameters p = chooseParameters(in, q);

  std::int32_t contextSize = 0;
  const VokResult sizeStatus = voksRSEncodeGetSize_8u(p.n, p.k, &contextSize);
  const bool sizeable = p.n >= 2 && p.n <= 255 && p.k >= 1 && p.k < p.n;
  require(sizeStatus == (sizeable ? vokOk : vokErrOutOfRange));
  require(!sizeable || contextSize == p.n - p.k + 65);
  auto* encoder = reinterpret_cast<RSEncodeContext_8u*>(blocks.bytes(sizeable ? static_cast<std::size_t>(contextSize) : 400));
  const Bytes blank = OddBlocks::snapshot(encoder, sizeable ? static_cast<std::size_t>(contextSize) : 400);
  const VokResult initStatus = expectedInit(p, q);
  require(voksRSEncodeInit_8u(p.n, p.k, field.context, p.root, encoder) == initStatus);
  if (initStatus != vokOk) {
    require(OddBlocks::unchanged(encoder, blank));
    return 0;
  }
  const Bytes encoderBefore = OddBlocks::snapshot(encoder, static_cast<std::size_t>(contextSize));
  const ReferenceCode code(field.ref, p.n, p.k, p.root);

  std::int32_t bufferSize = 0;
  require(voksRSEncodeGetBufferSize_8u(encoder, &bufferSize) == vokOk && bufferSize == 2 * p.n - p.k);
  while (in.byte() & 1) {
    std::uint8_t* buffer = blocks.bytes(static_cast<std::size_t>(bufferSize));
    const auto placement = static_cast<Placement>(in.byte() % static_cast<int>(Placement::kCount));
    const Layout at = place(blocks, in, placement, p.n, p.k, buffer);
    const bool anyByte = in.byte() & 1;
    Bytes message(static_cast<std::size_t>(p.k));
    for (auto& b : message) b = anyByte ? in.byte() : static_cast<std::uint8_t>(in.below(q));
    std::copy(message.begin(), message.end(), at.message);
    const Bytes regionBefore = OddBlocks::snapshot(at.region, at.regionSize);
    const Bytes bufferBefore = OddBlocks::snapshot(buffer, static_cast<std::size_t>(bufferSize));

    const bool inField = std::all_of(message.begin(), message.end(), [q](std::uint8_t b) { return b < q; });
    const VokResult status = voksRSEncode_8u(at.message, at.codeword, encoder, buffer);
    require(status == (inField ? vokOk : vokErrOutOfRange));
    if (status == vokOk) {
      require(OddBlocks::unchanged(at.codeword, code.encode(message.data())));
    } else {
      require(OddBlocks::unchanged(at.region, regionBefore));
      require(OddBlocks::unchanged(buffer, bufferBefore));
    }
  }
  require(OddBlocks::unchanged(encoder, encoderBefore));
  require(field.unchanged());
  return 0;
}
