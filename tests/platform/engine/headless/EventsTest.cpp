/*
 * Tests for the event log and the command scripts that battles leave behind. The fixture opens an
 * event file in a temporary folder, and the test plays two battles through BattleRecord. Each call
 * adds a JSON line stamped with the current frame, while the commands also go to one script per
 * battle. The files are compared whole, so field order and spacing count too.
 */
#include "platform/engine/headless/Events.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/headless/BattleRecord.h"

using namespace Engine;

namespace {

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("fortline-events-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(Events::Open(File("events.jsonl"), error)) << error;
  }
  void TearDown() override {
    // Both outputs are closed before their folder is removed, and so that no open file carries
    // over into another test.
    Events::Close();
    BattleRecord::Close();
    std::filesystem::remove_all(dir);
  }
  std::string File(const std::string& name) const { return (dir / name).string(); }
  std::string Read(const std::string& name) const {
    // The test reads the files before TearDown closes them, so its comparisons hold only if lines
    // reach the disk as they are written.
    std::ifstream in(File(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path dir;
};

TEST_F(EventsTest, BattlesRecordTheirCourseAndEachWritesAReplayableScript) {
  BattleRecord::WriteCommandsTo(File("commands.script"));
  // The frame applies to later events until it is set again, which is why the second battle is
  // logged wholly at frame 41.
  Events::SetFrame(40);
  // The second argument is a line that goes first in the script but is not logged as a command
  // event.
  BattleRecord::Start(7, "0: base 2");
  BattleRecord::Command(0, "0: state PLAY");
  Events::SetFrame(41);
  BattleRecord::Command(30, "30: pay 100");
  // The checksum is written as 16 hex digits with leading zeros, so the 1 of the second battle
  // becomes 0000000000000001.
  BattleRecord::End("VICTORY", 0x00c0ffee12345678ull);
  // The second battle gets number 2 and its own file, commands-2.script, leaving the first script
  // intact.
  BattleRecord::Start(8);
  BattleRecord::Command(5, "5: order attack");
  BattleRecord::End("DEFEAT", 1);

  EXPECT_EQ(Read("events.jsonl"),
            "{\"frame\":40,\"type\":\"battle_start\",\"battle\":1,\"level\":7}\n"
            "{\"frame\":40,\"type\":\"command\",\"text\":\"0: state PLAY\",\"tick\":0}\n"
            "{\"frame\":41,\"type\":\"command\",\"text\":\"30: pay 100\",\"tick\":30}\n"
            "{\"frame\":41,\"type\":\"battle_end\",\"battle\":1,\"checksum\":\"00c0ffee12345678\",\"level\":7,"
            "\"result\":\"VICTORY\"}\n"
            "{\"frame\":41,\"type\":\"battle_start\",\"battle\":2,\"level\":8}\n"
            "{\"frame\":41,\"type\":\"command\",\"text\":\"5: order attack\",\"tick\":5}\n"
            "{\"frame\":41,\"type\":\"battle_end\",\"battle\":2,\"checksum\":\"0000000000000001\",\"level\":8,"
            "\"result\":\"DEFEAT\"}\n");
  EXPECT_EQ(Read("commands.script"),
            "# level 7: the player's commands, as `fortline-battle --level 7 --script FILE` replays them\n"
            "0: base 2\n"
            "0: state PLAY\n"
            "30: pay 100\n");
  EXPECT_EQ(Read("commands-2.script"),
            "# level 8: the player's commands, as `fortline-battle --level 8 --script FILE` replays them\n"
            "5: order attack\n");
}

}  // namespace
