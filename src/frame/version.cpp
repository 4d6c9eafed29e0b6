/*
 * Serves the library's version record, a compile-time constant.
 */
#include "version_info.hpp"
#include "voks.h"

namespace {

// "x6": the generic x86-64 build.
constexpr LibVersion kVersion = {VOKS_VERSION_MAJOR, VOKS_VERSION_MINOR, VOKS_BUILD_MAJOR, VOKS_BUILD_NUMBER,
                                 {'x', '6', '\0', '\0'}, VOKS_LIBRARY_NAME, VOKS_VERSION_TEXT, VOKS_BUILD_DATE};

}  // namespace

// The record has static storage, so callers must not free it.
extern "C" VOKS_API const LibVersion* vokecGetLibVersion(void) { return &kVersion; }
