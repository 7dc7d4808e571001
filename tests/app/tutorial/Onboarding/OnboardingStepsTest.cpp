// The authored onboardings: the game's own file reads, a broken one says where and why, and the
// profile's counter picks which list a level runs.
#include "app/tutorial/Onboarding/OnboardingSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(OnboardingSteps, TheGamesOwnFileTeachesTheFirstLevelInWords) {
  const auto all =
      ParseOnboardings(Read(FORTLINE_SOURCE_DIR "/content/tutorial/Onboarding.json"), "Onboarding.json").Onboardings;
  const auto first = ChooseOnboarding(all, 0, 0);
  ASSERT_TRUE(first.has_value());
  int texts = 0;
  for (const OnboardingStepData& step : first->Tutorial)
    if (step.StepType == OnbroadingStepType::SHOW_TEXT && step.IsEnable) {
      EXPECT_FALSE(step.TextStep.empty());
      ++texts;
    }
  EXPECT_GT(texts, 0);
}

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
  };
  for (const auto& c : cases) {
    try {
      ParseOnboardings(c.json, "steps.json");
      ADD_FAILURE() << c.json << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), ::testing::StartsWith(c.says)) << c.json;
    }
  }
}

TEST(OnboardingSteps, TheCounterPicksTheFirstListNotYetPassed) {
  const std::vector<OnbroadingTutorialLevel> all = {{1, 3, {}}, {2, 3, {}}, {4, 5, {}}};
  EXPECT_EQ(ChooseOnboarding(all, 3, 2)->Index, 2);
  EXPECT_EQ(ChooseOnboarding(all, 3, 0)->Index, 1);
  EXPECT_FALSE(ChooseOnboarding(all, 3, 3).has_value());
  EXPECT_FALSE(ChooseOnboarding(all, 4, 0).has_value());
}

}  // namespace
