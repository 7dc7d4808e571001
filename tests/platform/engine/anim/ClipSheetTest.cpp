/*
 * Tests for parsing a sprite sheet's JSON layout. One test reads a valid sheet and checks the
 * values derived from it: clip duration, cell position, world size and pivot. The other feeds in
 * broken layouts and checks that the exception names both the sheet and the fault.
 */
#include <gtest/gtest.h>

#include "platform/engine/anim/ClipSheet.h"

using namespace Engine;

namespace {

TEST(ClipSheet, ReadsTheLayoutAndStandsTheFootOnThePosition) {
  const ClipSheet sheet = ClipSheet::Parse(
      R"({"cell": [64, 80], "foot": [32, 72], "pixelsPerUnit": 40,
          "clips": [{"name": "idle", "frames": 4, "fps": 8, "loop": true},
                    {"name": "attack", "frames": 6, "fps": 12, "loop": false, "hit": 2}]})",
      "art/units/troops/sword-1");
  ASSERT_EQ(sheet.ClipCount(), 2);
  EXPECT_EQ(sheet.clips[1].hit, 2);
  EXPECT_FALSE(sheet.clips[1].loop);
  // 6 frames at 12 a second last 0.5 seconds.
  EXPECT_FLOAT_EQ(sheet.clips[1].Duration(), 0.5f);
  // Frames run along x and clips along y: frame 3 starts at 3 * 64 = 192, and clip 1 at 1 * 80 =
  // 80.
  EXPECT_EQ(sheet.Cell(1, 3).x, 192);
  EXPECT_EQ(sheet.Cell(1, 3).y, 80);
  // 80 pixels at 40 per unit make 2 world units.
  EXPECT_FLOAT_EQ(sheet.WorldSize().y, 2);
  EXPECT_FLOAT_EQ(sheet.FootPivot().x, 0.5f);
  // The foot is given from the top of the cell but the pivot counts from the bottom: (80 - 72) /
  // 80 = 0.1.
  EXPECT_FLOAT_EQ(sheet.FootPivot().y, 0.1f);
}

TEST(ClipSheet, ABrokenLayoutNamesTheSheetAndWhatIsWrong) {
  // The last case has 3 frames, numbered 0 to 2, so a hit of 3 is just out of range.
  const struct {
    const char* json;
    const char* says;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"foot": [1, 1], "pixelsPerUnit": 1, "clips": []})", "missing \"cell\""},
      {R"({"cell": [8, 8], "foot": [1, 1], "pixelsPerUnit": 0, "clips": []})", "\"pixelsPerUnit\" must be positive"},
      {R"({"cell": [8, 8], "foot": [1, 1], "pixelsPerUnit": 1,
           "clips": [{"name": "attack", "frames": 3, "fps": 10, "loop": false, "hit": 3}]})",
       "clip 0: \"hit\" must name one of its frames"},
  };
  for (const auto& c : cases) {
    try {
      ClipSheet::Parse(c.json, "art/units/enemies/grunt");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("art/units/enemies/grunt"), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

}  // namespace
