/*
 * Checks that the library answers with one constant version record whose text and library name
 * follow from its own numbers, and that the header's macros state the same version.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "voks.h"

namespace {

TEST(LibVersion, OneConstantRecord) {
  const LibVersion* v = vokecGetLibVersion();
  ASSERT_NE(v, nullptr);
  // Compares addresses: a second call must return the same record, not an equal copy.
  EXPECT_EQ(v, vokecGetLibVersion());
  EXPECT_GE(v->versionMajor, 1);
  const std::string expectedText = std::to_string(v->versionMajor) + "." + std::to_string(v->versionMinor) +
                                   " build " + std::to_string(v->buildMajor) + "." + std::to_string(v->buildNumber);
  EXPECT_EQ(v->versionText, expectedText);
  EXPECT_EQ(std::string(v->libraryName), "libvoks.so." + std::to_string(v->versionMajor));
  // The day takes neither a leading zero nor padding, so the two-space form __DATE__ gives for
  // days below 10 would not match.
  EXPECT_TRUE(std::regex_match(v->buildDate, std::regex("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                                        "[1-9][0-9]? [0-9]{4}")))
      << v->buildDate;
  EXPECT_NE(v->targetCode[0], '\0');
  EXPECT_NE(v->targetCode[1], '\0');
  EXPECT_EQ(v->targetCode[2], '\0');
  EXPECT_EQ(v->targetCode[3], '\0');
}

TEST(LibVersion, TheHeaderMacrosAreTheRecordsVersion) {
  const LibVersion* v = vokecGetLibVersion();
  EXPECT_EQ(v->versionMajor, VOKS_VERSION_MAJOR);
  EXPECT_EQ(v->versionMinor, VOKS_VERSION_MINOR);
  // The macros' patch number is the record's buildMajor; buildNumber appears only in versionText.
  EXPECT_EQ(v->buildMajor, VOKS_VERSION_PATCH);
  EXPECT_EQ(std::string(VOKS_VERSION_STRING), std::to_string(v->versionMajor) + "." +
                                                  std::to_string(v->versionMinor) + "." +
                                                  std::to_string(v->buildMajor));
}

}  // namespace
