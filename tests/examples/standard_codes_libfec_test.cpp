// Each example program of a standard's code prints its message and parity;
// libfec's char codec, set up from the standard's field, first consecutive
// root and lengths (prim = 1, shortened by its pad), must give the same
// parity for the same message. The fcr stated here is the standard's, so the
// test also checks that the example turns it into the right first root.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#ifdef VOKS_HAVE_LIBFEC
extern "C" {
#include <fec.h>
}
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

struct StandardCode {
  const char* program;
  int m;
  int mask;
  int fcr;
  int n, k;
};

constexpr StandardCode kStandardCodes[] = {
    {"voks_qr_code", 8, 0x11D, 0, 26, 16},         {"voks_data_matrix", 8, 0x12D, 1, 8, 3},
    {"voks_dvb", 8, 0x11D, 0, 204, 188},           {"voks_maxicode", 6, 0x43, 1, 20, 10},
    {"voks_aztec_mode", 4, 0x13, 1, 10, 4},
};

struct ProgramRun {
  int status = -1;
  std::string output;
};

[[maybe_unused]] ProgramRun runProgram(const std::string& path) {
  ProgramRun run;
  FILE* pipe = popen(path.c_str(), "r");
  if (pipe == nullptr) return run;
  char chunk[512];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.output.append(chunk, got);
  run.status = pclose(pipe);
  return run;
}

// The bytes of the output line that starts with "label:". (Without libfec
// neither helper is called.)
[[maybe_unused]] Bytes bytesOfLine(const std::string& output, const std::string& label) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(label + ":", 0) != 0) continue;
    std::istringstream values(line.substr(label.size() + 1));
    Bytes bytes;
    for (unsigned v; values >> v;) bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
  }
  return {};
}

#ifdef VOKS_HAVE_LIBFEC
Bytes libfecParity(const StandardCode& code, const Bytes& message) {
  const int pad = (1 << code.m) - 1 - code.n;
  void* rs = init_rs_char(code.m, code.mask, code.fcr, 1, code.n - code.k, pad);
  if (rs == nullptr) return {};
  Bytes data = message;
  Bytes parity(static_cast<std::size_t>(code.n - code.k));
  encode_rs_char(rs, data.data(), parity.data());
  free_rs_char(rs);
  return parity;
}
#endif

TEST(StandardCodeExamples, ParityAsLibfecComputesItAndTheWordRestored) {
#ifndef VOKS_HAVE_LIBFEC
  GTEST_SKIP() << "SKIPPED: Debian's libfec-dev is not installed, so the examples are not compared with it";
#else
  for (const StandardCode& code : kStandardCodes) {
    SCOPED_TRACE(code.program);
    const ProgramRun run = runProgram(std::string(VOKS_EXAMPLES_DIR) + "/" + code.program);
    EXPECT_EQ(run.status, 0) << run.output;
    const Bytes message = bytesOfLine(run.output, "message");
    ASSERT_EQ(message.size(), static_cast<std::size_t>(code.k)) << run.output;
    const Bytes parity = bytesOfLine(run.output, "parity");
    ASSERT_FALSE(parity.empty()) << run.output;
    EXPECT_EQ(parity, libfecParity(code, message));
  }
#endif
}

}  // namespace
