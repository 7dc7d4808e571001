/*
 * Tests for turning command-line arguments into run options. One test parses a long valid command
 * line and checks the fields it fills; the other gives bad arguments and compares the whole error
 * message. The errors cover single options as well as combinations that contradict each other.
 */
#include "platform/engine/headless/RunOptions.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(RunOptionsTest, ReadsAScriptedHeadlessRun) {
  // The list starts with the first option, without a program name. --shot may be repeated and its
  // entries keep their order, whereas --frames may be given once.
  const RunOptions o =
      ParseRunOptions({"--headless", "--frames",   "300",       "--size",    "640x360", "--shot",    "10:a.png",
                       "--shot",     "300:b.png",  "--ui-dump", "20:d.json", "--input", "in.txt",    "--events",
                       "ev.jsonl",   "--commands", "c.script",  "--scene",   "gallery", "--draw-all"});
  EXPECT_TRUE(o.game.headless);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.game.width, 640);
  EXPECT_EQ(o.game.height, 360);
  // Fatal, because the checks below index into the list.
  ASSERT_EQ(o.shots.size(), 2u);
  EXPECT_EQ(o.shots[1].frame, 300);
  EXPECT_EQ(o.shots[1].path, "b.png");
  ASSERT_EQ(o.dumps.size(), 1u);
  EXPECT_EQ(o.dumps[0].frame, 20);
  EXPECT_EQ(o.input, "in.txt");
  EXPECT_EQ(o.events, "ev.jsonl");
  EXPECT_EQ(o.commands, "c.script");
  EXPECT_EQ(o.scene, "gallery");
  EXPECT_TRUE(o.drawAll);
}

TEST(RunOptionsTest, ABadOptionSaysWhichAndWhy) {
  // Each pair holds arguments and the expected message. The last two cases are well formed on
  // their own but fail together: a shot at frame 11 cannot happen in a run of 10 frames, and
  // --draw-all is refused without --headless.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames 0: expected a whole number of at least 1"},
      {{"--frames", "9", "--frames", "10"}, "--frames is given twice"},
      {{"--size", "100x"}, "--size 100x: expected WIDTHxHEIGHT, each from 64 to 8192 pixels"},
      {{"--shot", "a.png"}, "--shot a.png: expected FRAME:FILE, e.g. --shot 120:shot.png"},
      {{"--ui-dump", "x:d.json"}, "--ui-dump x:d.json: FRAME must be a whole number of at least 1"},
      {{"--headless", "--frames", "10", "--shot", "11:a.png"}, "--shot 11:a.png: the run ends at frame 10 (--frames)"},
      {{"--draw-all"}, "--draw-all needs --headless (a window draws every frame)"},
  };
  for (const auto& [arguments, message] : cases) {
    try {
      ParseRunOptions(arguments);
      // No argument list above is empty, so front() has an element to show.
      ADD_FAILURE() << "accepted " << arguments.front();
    } catch (const RunOptionsError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

}  // namespace
