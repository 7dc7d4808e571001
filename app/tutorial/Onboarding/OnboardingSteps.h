#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/framework/HighLightMarkType.h"
#include "app/framework/Popup/PUType.h"
#include "app/tutorial/AnalyticType.h"
#include "app/tutorial/TutorialStep.h"
#include "platform/engine/Math.h"

enum class OnbroadingStepType {
  None = 0,
  SHOW_TEXT = 1,
  HIGH_LIGHT_ARENA = 2,
  HIGH_LIGHT_ARENA_BUIDLING = 3,
  HIGH_LIGHT_ARENA_ON_PAUSE = 4,
  SHOW_TEXT_ON_PAUSE = 5,
  HIGH_LIGHT_ARENA_ON_MAP = 6,
  UPGRADE_GOLD = 10,
  HIGH_LIGHT_SKILL = 15,
  FAST_WORKER_SKILL = 20,
  TAP_TO_NEXT_TRIGGER_ENABLE = 30,
  WAIT_DURATION = 41,
  WAIT_FOR_TEXT_DONE = 100,
  WAIT_FOR_CLICK = 150,
  BLOCK_RAYCAST = 200,
  BLOCK_CAMERA = 250,
  MOVE_TO_POSITION = 300,
  CHECK_POPUP = 325,
  HIDE_BTN_CLOSE_POPUP = 326,
  CHECK_ENABLE_CONSTRUCT_GUI = 327,
  CHECK_GOLD = 328,
  ACTIVE_SCENEOBJECT = 329,
  CHECK_ACTIVE_SCENEOBJECT = 330,
  HIDE_UP_KEEP = 331,
  CLOSE_POPUP = 332,
  PAUSE_GAME = 350,
};

// One authored step (content/tutorial/Onboarding.json).
struct OnboardingStepData {
  OnbroadingStepType StepType = OnbroadingStepType::None;
  std::string KeyStepAnalytic;
  AnalyticType Analytic = AnalyticType::NONE;  // ONBOARD when a key is given and no kind
  std::string TextStep;
  float DelayTime = 0;  // real seconds before the step acts
  float StepTime = -1;  // the bubble's pop-in, or seconds before a hand shows
  float Duration = 0;
  float SizeScale = 1;  // the spotlight's size on a site or a ground point, in site widths
  bool IsEnable = false;
  HighLightMarkType HighLightArenaType = HighLightMarkType::NONE;
  PUType PuType = PUType::MAINMENU;
  TutorialObjectType ObjType = TutorialObjectType::NONE;
  std::optional<Engine::Vector3> CachPostion;  // a ground point of the battle
  float value = 0;                             // the gold a CHECK_GOLD waits for
};

// The steps one onboarding runs in one campaign level.
struct OnbroadingTutorialLevel {
  int Index = 0;  // the onboarding's number, against the profile's counter
  int Level = 0;  // the 0-based campaign level
  std::vector<OnboardingStepData> Tutorial;
};

// Everything the onboarding file holds.
struct OnboardingFile {
  std::vector<OnbroadingTutorialLevel> Onboardings;
  // The end-of-battle analytics keys, by level index; entry 0 is never sent.
  std::vector<std::string> Analytic;
};

// Reads the onboarding file; `where` names it in the error, which says which step and why.
OnboardingFile ParseOnboardings(const std::string& json, const std::string& where);

// The first onboarding of the level not yet passed by the profile's counter.
std::optional<OnbroadingTutorialLevel> ChooseOnboarding(const std::vector<OnbroadingTutorialLevel>& all, int level,
                                                        int indexOnboarding);

// The end-of-battle key sent for a level index, if any: "OnBoard" + key.
std::optional<std::string> EndOfBattleKey(const std::vector<std::string>& analytic, int level);
