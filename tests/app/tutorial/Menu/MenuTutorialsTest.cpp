// The authored menu tutorials: the shipped file reads, and a broken one says where and why.
#include "app/tutorial/Menu/MenuTutorials.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tutorial/AuthoredFields.h"

namespace {

// Reads the game's own content, so an edit to the JSON that breaks the order or the ending of a
// tutorial fails here.
TEST(MenuTutorials, TheShippedFileHasOneTutorialForEachCounterValue) {
  const MenuTutorials all =
      MenuTutorials::Load(std::string(FORTLINE_SOURCE_DIR) + "/content/tutorial/MenuTutorials.json");
  // An assertion, as the loop below reads five entries and must not run on a shorter list.
  ASSERT_EQ(all.Tutorials.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // A tutorial's place in the file and its Level must agree, so the file has to stay sorted from
    // 0 with no gaps.
    EXPECT_EQ(all.Tutorials[static_cast<std::size_t>(i)].Level, i);
    // Each one gives the menu back to the player's touches at its end, or ends by starting a battle.
    bool blocked = false, battle = false;
    for (const TutorialMenuStep& step : all.Tutorials[static_cast<std::size_t>(i)].Tutorial) {
      // Each such step overwrites the last, so after the loop this holds the state the tutorial
      // ends in, whatever it did on the way.
      if (step.Step == TUTORIAL_MENU_STEP_TYPE::INTERACTIVE_SET) blocked = step.IsEnable;
      // Likewise the last awaited click decides: a battle button followed by a wait for some other
      // button leaves this false.
      if (step.Step == TUTORIAL_MENU_STEP_TYPE::WAIT_BUTTON_CLICK)
        battle = step.HighLightArenaType == HighLightMarkType::BUTTON_START_BATTLE;
    }
    // A tutorial may end with touches blocked only if its last awaited click starts a battle; one
    // that blocks, waits for another button and stops there would fail.
    EXPECT_TRUE(!blocked || battle) << "tutorial " << i;
  }
}

// Each text has one fault, and the message must lead to it: tutorial and step are counted by place
// in their lists, from 0, not by Level. The text with Level 1 alone in the list is therefore still
// "tutorial 0".
TEST(MenuTutorials, ABrokenFileNamesTheTutorialTheStepAndTheField) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"Tutorials": [{"Level": 0, "Tutorial": [{"Step": "SHOW_TEXT"}, {"Step": "JUMP"}]}]})",
       "menu.json tutorial 0 step 1 Step: no such kind \"JUMP\""},
      {R"({"Tutorials": [{"Level": 0, "Tutorial": [{"Step": "SHOW_TEXT", "DelayTime": "soon"}]}]})",
       "menu.json tutorial 0 step 0 DelayTime: has the wrong type"},
      {R"({"Tutorials": [{"Level": 0, "Tutorial": [{"Step": "SHOW_TEXT", "PositionLabel": [1]}]}]})",
       "menu.json tutorial 0 step 0 PositionLabel: a place is two numbers"},
      {R"({"Tutorials": [{"Level": 1, "Tutorial": [{"Step": "WAIT_BUTTON_CLICK", "HighLightArenaType": "DOOR"}]}]})",
       "menu.json tutorial 0 step 0 HighLightArenaType: no such kind \"DOOR\""},
      {R"({"Tutorials": [{"Level": 1, "Tutorial": [{"Step": "CHECK_CURPU_TO_CLOSE", "PuType": "ATTIC"}]}]})",
       "menu.json tutorial 0 step 0 PuType: no such kind \"ATTIC\""},
      {R"({"Tutorials": [{"Tutorial": []}]})", "menu.json tutorial 0: has no Level"},
      {R"({"Tutorials": [{"Level": 2}]})", "menu.json tutorial 0 Tutorial: has no steps"},
      {R"({"Coins": {"Tutorial0": "many"}})", "menu.json Coins Tutorial0: has the wrong type"},
      {"{not json", "menu.json: is not a JSON object"},
  };
  for (const auto& c : cases) {
    try {
      MenuTutorials::Parse(c.text, "menu.json");
      // Records the failure and goes on, so that one accepted text does not hide the results of
      // the rest.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& e) {
      // Looks for the expected words anywhere in the message, so the parser may add more around
      // them.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
