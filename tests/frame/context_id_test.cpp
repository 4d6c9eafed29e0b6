/*
 * Copies each identifier to memory and compares its bytes with four letters, which pins their
 * order, then checks that hasContextId finds a match at an odd offset and rejects a different
 * identifier.
 */
#include "frame/context_id.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(ContextId, WordsReadAsFourLettersInMemory) {
  for (auto [id, letters] : {std::pair{voks::CtxIdGF, "nAMC"}, std::pair{voks::CtxIdPoly, "oAMC"},
                             std::pair{voks::CtxIdRSEncode, "pAMC"}, std::pair{voks::CtxIdRSDecode, "qAMC"}}) {
    // The fifth byte stays 0 and ends the string.
    char bytes[5] = {};
    std::memcpy(bytes, &id, 4);
    EXPECT_EQ(std::string(bytes), letters);
    EXPECT_TRUE(voks::hasContextId(bytes, id));
  }
  // Any alignment of the caller's block.
  unsigned char block[8] = {0, 'n', 'A', 'M', 'C', 0, 0, 0};
  EXPECT_TRUE(voks::hasContextId(block + 1, voks::CtxIdGF));
  EXPECT_FALSE(voks::hasContextId(block + 1, voks::CtxIdPoly));
}

}  // namespace
