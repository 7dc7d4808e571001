// The authored onboardings: the game's own file reads, a broken one says where and why, and the
// profile's counter picks which list a level runs.
#include "app/tutorial/Onboarding/OnboardingSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Takes the whole file as one text for the parser. A path that cannot be opened gives an empty
// text, not an exception.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(OnboardingSteps, TheGamesOwnFileTeachesTheFirstFourLevelsInWordsOneAfterAnother) {
  const auto all =
      ParseOnboardings(Read(FORTLINE_SOURCE_DIR "/content/tutorial/Onboarding.json"), "Onboarding.json").Onboardings;
  // Ties the shipped lists to a player's path: at level 2 with the counter at 2, the list chosen
  // must have Index 2. A gap or a swap in the file breaks it.
  for (int level = 0; level < 4; ++level) {
    // A profile that has finished the lists before this level's meets this level's next.
    const auto list = ChooseOnboarding(all, level, level);
    ASSERT_TRUE(list.has_value()) << "level " << level;
    EXPECT_EQ(list->Index, level);
    int texts = 0;
    // Text steps that are not enabled are passed over, as they bring no words of their own and may
    // have none.
    for (const OnboardingStepData& step : list->Tutorial)
      if ((step.StepType == OnbroadingStepType::SHOW_TEXT || step.StepType == OnbroadingStepType::SHOW_TEXT_ON_PAUSE) &&
          step.IsEnable) {
        EXPECT_FALSE(step.TextStep.empty());
        ++texts;
      }
    // Without this, a list with no text steps at all would pass the check above.
    EXPECT_GT(texts, 0) << "level " << level;
  }
}

TEST(OnboardingSteps, StepsNameTheirKindsMarksAndPopupsAndAKeyReportsItAsAnOnboardingStep) {
  const auto file = ParseOnboardings(
      R"({"Onboardings": [{"Index": 0, "Level": 0, "Steps": [
           {"StepType": "CLOSE_POPUP", "PuType": "NEW_ENEMY", "KeyStepAnalytic": "_Card"},
           {"StepType": "WAIT_FOR_CLICK", "HighLightArenaType": "ORDER_ATTACK", "AnalyticType": "TUTORIAL"},
           {"StepType": "MOVE_TO_POSITION", "CachPostion": [-12, 0, -15]},
           {"StepType": 777}]}],
          "Analytic": ["_A", "_B"]})",
      "steps.json");
  // A reference into file, which stays alive to the end of the test.
  const auto& steps = file.Onboardings.at(0).Tutorial;
  EXPECT_EQ(steps[0].PuType, PUType::NEW_ENEMY);
  // This step gives a key and no type, and the key alone makes it ONBOARD.
  EXPECT_EQ(steps[0].Analytic, AnalyticType::ONBOARD);
  EXPECT_EQ(steps[1].HighLightArenaType, HighLightMarkType::ORDER_ATTACK);
  // A type written in the step is taken as it stands, even with no key beside it.
  EXPECT_EQ(steps[1].Analytic, AnalyticType::TUTORIAL);
  // Neither key nor type, so nothing is to be reported for it.
  EXPECT_EQ(steps[2].Analytic, AnalyticType::NONE);
  ASSERT_TRUE(steps[2].CachPostion.has_value());
  EXPECT_EQ(steps[2].CachPostion->z, -15);
  // A number is passed on unchecked, while an unknown name such as "DANCE" is an error; the
  // running tutorial then has to cope with the number.
  EXPECT_EQ(static_cast<int>(steps[3].StepType), 777);  // an editor value no handler knows
  EXPECT_EQ(file.Analytic, (std::vector<std::string>{"_A", "_B"}));
}

// Level n takes entry n - 1: level 2 reads entry 1, "_Third", and level 3 reads entry 2. Level 1
// would read entry 0, which is held back, so it gets nothing, as does level 0. Level 4 would need
// entry 3, past the end of the list.
TEST(OnboardingSteps, TheEndOfBattleKeyOfALevelIsTheEntryBeforeItAndNeverTheFirst) {
  const std::vector<std::string> keys = {"_Never", "_Third", "_Fourth"};
  const struct {
    int level;
    std::optional<std::string> key;
  } cases[] = {{0, std::nullopt}, {1, std::nullopt}, {2, "_Third"}, {3, "_Fourth"}, {4, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(EndOfBattleKey(keys, c.level), c.key) << "level " << c.level;
}

// Each message goes from the outside in: file, onboarding, step, then the fault. Both numbers are
// places in their lists, counted from 0, which is why "DANCE", the second step, is reported as
// step 1.
TEST(OnboardingSteps, ABrokenFileNamesTheStepAndWhy) {
  const struct {
    const char* json;
    const char* says;
  } cases[] = {
      {"{", "steps.json: not JSON"},
      {"{\"Lists\": []}", "steps.json: no \"Onboardings\" list"},
      {R"({"Onboardings": [{"Index": 0, "Level": 0, "Steps": [{"StepType": "SHOW_TEXT"}, {"StepType": "DANCE"}]}]})",
       "steps.json: onboarding 0: step 1: unknown StepType \"DANCE\""},
      {R"({"Onboardings": [{"Level": 0, "Steps": []}]})", "steps.json: onboarding 0:"},
      {R"({"Onboardings": [{"Index": 0, "Level": 0, "Steps": [{"StepType": "CHECK_POPUP", "PuType": "SHOP_X"}]}]})",
       "steps.json: onboarding 0: step 0: unknown PuType \"SHOP_X\""},
      {R"({"Onboardings": [{"Index": 0, "Level": 0, "Steps": [{"StepType": "MOVE_TO_POSITION", "CachPostion": [1, 2]}]}]})",
       "steps.json: onboarding 0: step 0: CachPostion is not [x, y, z]"},
      {R"({"Onboardings": [], "Analytic": [1]})", "steps.json: \"Analytic\" is not a list of texts"},
  };
  for (const auto& c : cases) {
    try {
      ParseOnboardings(c.json, "steps.json");
      ADD_FAILURE() << c.json << " was read";
    } catch (const std::runtime_error& e) {
      // Compares the beginning only, so a message may go on with further detail, as for the
      // onboarding without an Index, where just the place is fixed.
      EXPECT_THAT(e.what(), ::testing::StartsWith(c.says)) << c.json;
    }
  }
}

// A list is chosen when its Level is the one played and its Index is not below the counter, and
// the first such list wins.
TEST(OnboardingSteps, TheCounterPicksTheFirstListNotYetPassed) {
  const std::vector<OnbroadingTutorialLevel> all = {{1, 3, {}}, {2, 3, {}}, {4, 5, {}}};
  // Lists 1 and 2 both belong to level 3. A counter of 2 has passed the first and gets the second;
  // a counter of 0 gets the first.
  EXPECT_EQ(ChooseOnboarding(all, 3, 2)->Index, 2);
  EXPECT_EQ(ChooseOnboarding(all, 3, 0)->Index, 1);
  // A counter of 3 has passed both lists of level 3. The list with Index 4 is not taken instead,
  // as it belongs to level 5.
  EXPECT_FALSE(ChooseOnboarding(all, 3, 3).has_value());
  // No list has level 4, so even a new profile gets none there.
  EXPECT_FALSE(ChooseOnboarding(all, 4, 0).has_value());
}

}  // namespace
