/*
 * Checks the reading of the first battle's tutorial script from both sides: the shipped JSON must
 * load into usable steps, and a damaged text must be refused with a message that helps its author.
 * The good path goes through Load and looks at the parsed fields; the bad path hands short texts
 * to Parse, one for each parameterised case, and catches ScriptError. Steps name their places by
 * marks, which the parser has turned into points by the time a step is read here.
 */
#include "app/tutorial/FirstBattleScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FirstBattleScript, TheShippedStepsReadWithTheirMarks) {
  const FirstBattleScript script =
      FirstBattleScript::Load(std::string(FORTLINE_SOURCE_DIR) + "/content/tutorial/FirstBattle.json");
  EXPECT_EQ(script.Match, "battle/tutorial/Match");
  ASSERT_FALSE(script.Tutorials.empty());
  int bossChecks = 0;
  for (const TutorialStep& step : script.Tutorials) {
    EXPECT_NE(step.Step, TUTORIAL_STEP_TYPE::NONE) << step.nameStep;
    // The comparison adds 1 for a match and 0 otherwise, so the sum counts the boss checks, and
    // there must be exactly one.
    bossChecks += step.Step == TUTORIAL_STEP_TYPE::CHECK_BOSS_DEAD;
  }
  EXPECT_EQ(bossChecks, 1);
  // This pins one step by its place in the list, counted from 0: putting a step in before it in
  // the JSON moves it and means changing this index.
  const TutorialStep& site = script.Tutorials[15];
  ASSERT_EQ(site.Step, TUTORIAL_STEP_TYPE::HIGHLIGHT_TARGET);
  ASSERT_TRUE(site.Transfrom.has_value());
  EXPECT_EQ(site.Transfrom->z, -20);
  EXPECT_EQ(script.AutoSpawn.SpawPos.size(), 2u);
}

struct Broken {
  const char* text;
  // Only a part of the message, so a case can leave out the file name or the step where they do
  // not matter.
  const char* names;  // what the error must say
};

class BrokenScript : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenScript, IsRefusedNamingWhereAndWhy) {
  try {
    FirstBattleScript::Parse(GetParam().text, "steps.json");
    // Reached only when Parse accepts the text; FAIL leaves the test at once. An exception of
    // another type is not caught here and also fails the case.
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().names), std::string::npos) << e.what();
  }
}

// Step numbers in the messages count from 0, so the second step is "step 1". World marks and
// screen marks are separate sets: the drag case has a world mark "bar" and is still refused, as
// that step looks for a screen mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScript,
    ::testing::Values(
        Broken{"{", "steps.json: is not a JSON object"},
        Broken{R"({"Tutorials": [{"Step": "SHOW_TEXT"}]})", "steps.json: names no Match"},
        Broken{R"({"Match": "m", "Tutorials": []})", "has no Tutorials steps"},
        Broken{R"({"Match": "m", "Tutorials": [{"Step": "FLY"}]})", "step 0 Step: no such kind \"FLY\""},
        Broken{R"({"Match": "m", "Tutorials": [{"Value": 1}]})", "step 0: has no Step kind"},
        Broken{
            R"({"Match": "m", "Tutorials": [{"Step": "SHOW_TEXT"}, {"Step": "HIGHLIGHT_HAND", "Transfrom": "gate"}]})",
            "step 1 Transfrom: names no mark \"gate\""},
        Broken{R"({"Match": "m", "Marks": {"gate": [1, 2]}, "Tutorials": [{"Step": "NONE"}]})",
               "mark \"gate\": a point is three numbers"},
        Broken{R"({"Match": "m", "ScreenMarks": {"bar": [[1, 2], [3]]}, "Tutorials": [{"Step": "NONE"}]})",
               "screen mark \"bar\": a screen mark is two points"},
        Broken{R"({"Match": "m", "Marks": {"bar": [1, 2, 3]},
                   "Tutorials": [{"Step": "SHOW_HAND_DRAG_ONGUI", "Transfrom": "bar"}]})",
               "step 0 Transfrom: names no screen mark \"bar\""},
        Broken{R"({"Match": "m", "Tutorials": [{"Step": "SHOW_TEXT", "Value": "two"}]})",
               "step 0 Value: has the wrong type"}));

}  // namespace
