#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/tutorial/Marks/HighLightMarkType.h"

enum class OnbroadingStepType {
  None = 0,
  SHOW_TEXT = 1,
  HIGH_LIGHT_ARENA_BUIDLING = 3,
  UPGRADE_GOLD = 10,
  TAP_TO_NEXT_TRIGGER_ENABLE = 30,
  WAIT_DURATION = 41,
  WAIT_FOR_TEXT_DONE = 100,
  WAIT_FOR_CLICK = 150,
  CHECK_ENABLE_CONSTRUCT_GUI = 327,
  CHECK_GOLD = 328,
};

// One authored step (content/tutorial/Onboarding.json).
struct OnboardingStepData {
  OnbroadingStepType StepType = OnbroadingStepType::None;
  std::string KeyStepAnalytic;
  std::string TextStep;
  float DelayTime = 0;  // real seconds before the step acts
  float StepTime = -1;  // the bubble's pop-in, or seconds before a hand shows
  float Duration = 0;
  float SizeScale = 1;  // the site spotlight's size, in site widths
  bool IsEnable = false;
  HighLightMarkType HighLightArenaType = HighLightMarkType::NONE;
  float value = 0;  // the gold a CHECK_GOLD waits for
};

// The steps one onboarding runs in one campaign level.
struct OnbroadingTutorialLevel {
  int Index = 0;  // the onboarding's number, against the profile's counter
  int Level = 0;  // the 0-based campaign level
  std::vector<OnboardingStepData> Tutorial;
};

// Reads the onboardings; `where` names the file in the error, which says which step and why.
std::vector<OnbroadingTutorialLevel> ParseOnboardings(const std::string& json, const std::string& where);

// The first onboarding of the level not yet passed by the profile's counter.
std::optional<OnbroadingTutorialLevel> ChooseOnboarding(const std::vector<OnbroadingTutorialLevel>& all, int level,
                                                        int indexOnboarding);
