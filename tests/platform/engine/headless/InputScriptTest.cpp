/*
 * Tests for the parser of input scripts, in which a line gives a frame, an action and its
 * arguments. Valid scripts are checked for resolved frames, source line numbers and parsed fields.
 * Malformed ones must throw an error whose full text is compared, including the file name and line
 * number. The parser is given a screen of 400 by 300, against which screen points are checked.
 */
#include "platform/engine/headless/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Parses a script expected to hold one action. The size check is not fatal, so an empty result
// returns a default line instead of calling front() on an empty list.
ScriptLine Only(const std::string& text) {
  const auto script = ParseInputScript(text, "s.txt", 400, 300);
  EXPECT_EQ(script.lines.size(), 1u);
  return script.lines.empty() ? ScriptLine{} : script.lines.front();
}

TEST(InputScriptTest, RelativeFramesQuotesAndCommentsRead) {
  const auto script = ParseInputScript(
      "# a menu walk\n"
      "\n"
      "+3 tap 10 20.5\n"
      "10  tap-text \"Buy \\\"now\\\"\"   # the shop's button\n"
      "+0 wait-text Done 30\n"
      "+5 wait-text Later\n"
      "+2 key Escape\n"
      "20 end\n",
      "s.txt", 400, 300);
  ASSERT_EQ(script.lines.size(), 6u);
  const std::vector<std::pair<int, long long>> lineAndFrame = {{3, 3}, {4, 10}, {5, 10}, {6, 15}, {7, 17}, {8, 20}};
  for (std::size_t i = 0; i < lineAndFrame.size(); ++i) {
    EXPECT_EQ(script.lines[i].line, lineAndFrame[i].first);
    EXPECT_EQ(script.lines[i].frame, lineAndFrame[i].second) << "line " << lineAndFrame[i].first;
  }
  EXPECT_EQ(script.lines[0].point, Vector2(10, 20.5f));
  // The # after the quoted text starts a comment, and the escaped quotes lose their backslashes.
  EXPECT_EQ(script.lines[1].text, "Buy \"now\"");
  EXPECT_EQ(script.lines[2].frames, 30);
  // This wait gives no frame count, so the default is used.
  EXPECT_EQ(script.lines[3].frames, kDefaultWaitFrames);
  EXPECT_EQ(script.lines[4].text, "Escape");
  EXPECT_EQ(script.lines[5].action, ScriptAction::End);

  const ScriptLine drag = Only("1 drag 1 2 3 4 5");
  EXPECT_EQ(drag.point, Vector2(1, 2));
  EXPECT_EQ(drag.to, Vector2(3, 4));
  EXPECT_EQ(drag.frames, 5);
  const ScriptLine up = Only("1 up 3 7 8");
  EXPECT_EQ(up.finger, 3);
  EXPECT_EQ(up.point, Vector2(7, 8));
  EXPECT_EQ(Only("1 wheel -1.5 7 8").wheel, -1.5f);
  // World points are ground coordinates, so the screen bounds do not apply and a negative value is
  // accepted.
  EXPECT_EQ(Only("1 tap-world -4 12.5").point, Vector2(-4, 12.5f)) << "ground points may lie anywhere";
}

TEST(InputScriptTest, AMalformedLineIsNamedWithItsNumberAndReason) {
  // Each pair is a script and its full error message. Steps count from frame 0 before the first
  // action, so +0 there gives frame 0 and is refused. Valid x values end below the width, so 400
  // is off a 400-wide screen. Words without quotes are split: in "wait-text Buy now" the text is
  // Buy, and now is read as the frame count.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 tap 10", "s.txt:1: tap takes X Y, but the line gives 1 argument"},
      {"# c\n\nabc tap 1 2",
       "s.txt:3: FRAME (a frame number from 1, or +N) must be a whole number of at least 1, "
       "not 'abc'"},
      {"0 tap 1 2", "s.txt:1: FRAME (a frame number from 1, or +N) must be a whole number of at least 1, not '0'"},
      {"+0 tap 1 2", "s.txt:1: frames count from 1, and +0 on the first line is frame 0"},
      {"1 tap 1 2\n+x tap 1 2", "s.txt:2: the frame step after + must be a whole number of at least 0, not 'x'"},
      {"5 tap 1 2\n3 tap 1 2", "s.txt:2: frame 3 comes before the line above (frame 5)"},
      {"7", "s.txt:1: an action must follow the frame"},
      {"1 jump 1 2",
       "s.txt:1: unknown action 'jump' (actions: tap, down, move, up, drag, wheel, key, tap-text, "
       "wait-text, wait-tappable, tap-world, end)"},
      {"1 tap 1 2 3", "s.txt:1: tap takes X Y, but the line gives 3 arguments"},
      {"1 end now", "s.txt:1: end takes no arguments, but the line gives 1 argument"},
      {"1 tap x 5", "s.txt:1: X 'x' is not a number"},
      {"1 tap 5 nan", "s.txt:1: Y 'nan' is not a number"},
      {"1 tap 400 10", "s.txt:1: the point 400,10 is off the 400x300 screen"},
      {"1 move 1 5 -1", "s.txt:1: the point 5,-1 is off the 400x300 screen"},
      {"1 down 12 5 5", "s.txt:1: the finger F is 12; fingers run from 0 to 9"},
      {"1 up -1 5 5", "s.txt:1: the finger F must be a whole number of at least 0, not '-1'"},
      {"1 drag 1 1 2 2 0", "s.txt:1: FRAMES must be a whole number of at least 1, not '0'"},
      {"1 wheel 0 5 5", "s.txt:1: a wheel turn DY of 0 does nothing"},
      {"1 key Esc",
       "s.txt:1: unknown key 'Esc' (key names as SDL writes them: Escape, Return, Space, Backspace, A, "
       "F1, ...)"},
      {"1 tap-text \"Play", "s.txt:1: a quoted text has no closing quote"},
      {"1 tap-text \"\"", "s.txt:1: TEXT is empty"},
      {"1 wait-text Play soon", "s.txt:1: MAXFRAMES must be a whole number of at least 1, not 'soon'"},
      {"1 wait-text Buy now", "s.txt:1: MAXFRAMES must be a whole number of at least 1, not 'now'"},
      {"1 end\n\n2 tap 1 1", "s.txt:3: nothing may follow the end (line 1)"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseInputScript(text, "s.txt", 400, 300);
      // Reached only when the parser accepts the script, so a missing exception fails the test and
      // shows the input.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const InputScriptError& e) {
      // message is a std::string, so this compares characters; with two plain C strings, as in the
      // missing-file test, EXPECT_EQ would compare pointers and EXPECT_STREQ is needed.
      EXPECT_EQ(e.what(), message) << text;
    }
  }
}

TEST(InputScriptTest, AMissingFileSaysSo) {
  try {
    ReadInputScript("/nonexistent/input.txt", 400, 300);
    ADD_FAILURE() << "read a missing file";
  } catch (const InputScriptError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/input.txt: cannot read the input file");
  }
}

}  // namespace
