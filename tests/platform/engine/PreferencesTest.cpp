/*
 * Tests for stored preferences, atomic file writes and the choice of the data folder. The fixture
 * points the application's persistent path at a temporary folder and reloads the preferences, so a
 * test starts from an empty store; calling Reload within a test stands for a restart. The path,
 * the loaded preferences and the environment are process-wide state, which is why they are put
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

using namespace Engine;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture do not share a folder.
    // Anything left from an earlier run is removed before use.
    dir = std::filesystem::temp_directory_path() /
          ("fortline-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    // The path must be set before Reload, otherwise the values would still belong to the previous
    // folder.
    Application::SetPersistentDataPath(dir.string());
    Preferences::Reload();
  }
  void TearDown() override {
    Application::SetPersistentDataPath("");
    Preferences::Reload();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(PreferencesTest, ValuesSurviveARestartAndKeepTheirTypes) {
  Preferences::SetString("Appversion", "1.0.0\twith tab\nand line");
  Preferences::SetInt("count", -7);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::Reload();  // as after a restart
  EXPECT_EQ(Preferences::GetString("Appversion"), "1.0.0\twith tab\nand line");
  EXPECT_EQ(Preferences::GetInt("count"), -7);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetInt("Appversion", 5), 5);  // asked as another type: the fallback
  EXPECT_FALSE(Preferences::HasKey("missing"));
  Preferences::DeleteKey("count");
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(PreferencesTest, DamagedLinesAreSkippedAndTheRestIsKept) {
  std::filesystem::create_directories(dir);
  // Four lines: a valid string, one without tabs, one with the unknown type x, and one ending in a
  // lone backslash, an escape with nothing after it. The temporary stream closes at the end of the
  // statement, so the text is on disk before the first read. No Reload follows, so the test relies
  // on the file being read at first access.
  std::ofstream(Preferences::FilePath()) << "s\tgood\tyes\ngarbage without tabs\nx\tbad\ttype\ns\tbroken\tend\\\n";
  Log::SetEcho(false);
  EXPECT_EQ(Preferences::GetString("good"), "yes");
  EXPECT_FALSE(Preferences::HasKey("bad"));
  EXPECT_FALSE(Preferences::HasKey("broken"));
  Log::SetEcho(true);
}

TEST_F(PreferencesTest, AtomicWriteLeavesNoTemporaryAndCreatesFolders) {
  const std::string path = (dir / "a" / "b" / "file.dat").string();
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  ASSERT_TRUE(WriteFileAtomic(path, "2nd"));
  EXPECT_EQ(ReadFile(path).value(), "2nd");
  int entries = 0;
  // Two writes to one path must leave one entry: the second replaces the first, and a leftover
  // temporary would raise the count to 2.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir / "a" / "b")) ++entries;
  EXPECT_EQ(entries, 1);
  // Folders cannot be created under /proc, so the write has to report failure by its return value.
  EXPECT_FALSE(WriteFileAtomic("/proc/definitely/not/writable", "x"));
}

TEST(ApplicationTest, DataFolderFollowsXdgDataHome) {
  // An empty path drops the override, so the folder is worked out from the environment again.
  Application::SetPersistentDataPath("");
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may no longer be valid after setenv changes the
  // variable.
  const std::string saved = old ? old : "";
  const auto tmp = std::filesystem::temp_directory_path() / "fortline-xdg-test";
  ::setenv("XDG_DATA_HOME", tmp.c_str(), 1);
  EXPECT_EQ(Application::PersistentDataPath(), (tmp / "fortline").string());
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "fortline"));
  if (old) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  std::filesystem::remove_all(tmp);
  EXPECT_GT(Application::SystemMemorySize(), 0);
  EXPECT_FALSE(Application::Version().empty());
}

}  // namespace
