#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/framework/TutorialBattle.h"
#include "app/tutorial/AnalyticType.h"
#include "app/tutorial/Onboarding/OnboardingSteps.h"
#include "app/tutorial/Onboarding/OnbroadingTutorialStep.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"

class HighLightArena;
class ScreenAnchor;
class TutorialListSceneObject;
class TutorialTextHelpContain;

// Guides the player through the first normal battles, step by step: bubbles, a spotlight on a
// site or a marked widget, a hand on a button, and waits for the player to act. Each level has
// at most one list of steps, run once per player: the profile's counter moves past it when it is
// finished.
class OnBroadingTutorial : public Singleton<OnBroadingTutorial> {
 public:
  static inline const std::string StepsFile = "tutorial/Onboarding.json";
  // Report "OnBoard" + key and "Tutorial" + key to analytics; unset, nothing is reported.
  static inline std::function<void(const std::string&)> LogOnBoard, LogTutorial;

  TutorialBattle* Battle = nullptr;
  ScreenAnchor* HandTap = nullptr;
  TutorialTextHelpContain* Bubble = nullptr;
  Engine::Button* Button = nullptr;  // full screen: a tap fades the bubble
  HighLightArena* HighLight = nullptr;
  Engine::GameObject* BlockRaycastIMG = nullptr;  // full screen: takes every touch while shown
  TutorialListSceneObject* ListSceneObjectTutorial = nullptr;
  // The screen point the spotlight keeps to as the camera pans (a site, a ground point).
  std::function<std::optional<Engine::Vector2>()> Follow;

  std::vector<OnbroadingTutorialLevel> ArrTutorialOnbroading;
  std::vector<std::string> Analytic;  // end-of-battle keys by level index
  int IndexTest = 0;                  // the level when no game manager runs

  // The onboarding over the battle, with the steps read from the content.
  static OnBroadingTutorial& Create(Engine::World& world, TutorialBattle& battle);

  int CurIndex() const { return curIndex; }
  void OnButtonTap();
  void Report(AnalyticType type, const std::string& key) const;
  // Where a lifted button goes among the guide's pieces: over the blocker and the spotlight.
  int LiftIndex() const;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  // A battle left half way: the buttons it waits for go back, without its listeners.
  void OnDestroy() override;

 private:
  void Finish();
  // High, or low when its spotlight stands where it would.
  void PlaceBubble();

  bool isPlaying = false;
  int curIndex = 0;
  int level = 1;
  int indexOnboarding = 0;
  std::vector<OnbroadingTutorialStep> listTutorial;
  double CurTime = 0;
};
