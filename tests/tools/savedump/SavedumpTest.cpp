/*
 * Runs the built savedump program through a shell and checks its exit code and printed text, once
 * on a stored profile and then on damaged, absent and unnamed input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct Outcome {
  int status;
  std::string out;
};

Outcome Savedump(const std::string& args) {
  // Error messages are joined to the normal output, so one string serves both kinds of check.
  const std::string command = std::string(FORTLINE_BINARY_DIR) + "/bin/savedump " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  // Reads to the end of the output before pclose waits for the program.
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), out};
}

std::string Seed(const char* name) { return std::string(FORTLINE_SOURCE_DIR) + "/fuzz/corpus/nrbf/" + name; }

}  // namespace

// The leading spaces and closing newlines are part of the match: "500\n" would not accept 5000.
TEST(Savedump, PrintsAProfile) {
  const Outcome r = Savedump(Seed("NewCoreGame.dat"));
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* line :
       {"CoreGameData (object 1", "  Coin: Int32 500\n", "  TimeRestoreStamina: Single 0\n",
        "      IsPurchase: Boolean true\n", "  Deck: System.Collections.Generic.List`1[[System.Int32"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out.substr(0, 2000);
}

TEST(Savedump, RefusesADamagedFileWithItsReason) {
  const auto path = std::filesystem::temp_directory_path() / ("savedump-" + std::to_string(::getpid()) + ".dat");
  // The length is given because the data starts with a zero byte, at which a plain C string would
  // end.
  std::ofstream(path, std::ios::binary) << std::string("\x00\x01\x00", 3);
  const Outcome r = Savedump(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("file ends early at byte 1"), std::string::npos) << r.out;
  EXPECT_EQ(Savedump("").status, 2);
  EXPECT_EQ(Savedump("/no/such/file").status, 1);
}
