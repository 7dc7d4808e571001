#pragma once

#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/framework/TutorialBattle.h"
#include "app/tutorial/Onboarding/OnboardingSteps.h"
#include "app/tutorial/Onboarding/OnbroadingTutorialStep.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"

class HighLightArena;
class ScreenAnchor;
class TutorialTextHelpContain;

// Guides the player through the first normal battles, step by step: bubbles, a spotlight on a
// site, a hand on a button, and waits for the player to act. Each level has at most one list
// of steps, run once per player: the profile's counter moves past it when it is finished.
class OnBroadingTutorial : public Singleton<OnBroadingTutorial> {
 public:
  static inline const std::string StepsFile = "tutorial/Onboarding.json";

  TutorialBattle* Battle = nullptr;
  ScreenAnchor* HandTap = nullptr;
  TutorialTextHelpContain* Bubble = nullptr;
  Engine::Button* Button = nullptr;  // full screen: a tap fades the bubble
  HighLightArena* HighLight = nullptr;
  bool FollowSite = false;  // the spotlight keeps to the free site as the camera pans

  std::vector<OnbroadingTutorialLevel> ArrTutorialOnbroading;
  int IndexTest = 0;  // the level when no game manager runs

  // The onboarding over the battle, with the steps read from the content.
  static OnBroadingTutorial& Create(Engine::World& world, TutorialBattle& battle);

  int CurIndex() const { return curIndex; }
  void OnButtonTap();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  // A battle left half way: the buttons it waits for go back, without its listeners.
  void OnDestroy() override;

 private:
  void Finish();

  bool isPlaying = false;
  int curIndex = 0;
  int level = 1;
  int indexOnboarding = 0;
  int entryIndex_ = 0;
  std::vector<OnbroadingTutorialStep> listTutorial;
  double CurTime = 0;
};
