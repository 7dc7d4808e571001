#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/tutorial/Menu/MenuTutorialStart.h"
#include "app/tutorial/Menu/TutorialMenuStep.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"

class HighLightArena;
class PopupBase;
class ScreenAnchor;
class TutorialTextHelpContain;

// The menu scene's guided tutorials: after certain early levels, a short list of steps (a
// bubble, the spotlight on a marked place, the hand on a marked button, waits for a screen to
// come back) walks the player through buying, placing and upgrading troops and picking a
// skill. It chooses at its creation by the profile's menu-tutorial counter, or removes itself;
// the counter moves on only when the last step is done, so a tutorial left half way comes again.
class TutorialMenuController : public Singleton<TutorialMenuController> {
 public:
  static inline const std::string StepsFile = "tutorial/MenuTutorials.json";
  // Where a step set up reports itself ("Tutorial" or "OnBoard" + its key); unset, nowhere.
  static inline std::function<void(const std::string&)> LogTutorial, LogOnBoard;

  TutorialTextHelpContain* Bubble = nullptr;  // the text bubble
  HighLightArena* HighLight = nullptr;
  ScreenAnchor* Hand = nullptr;
  Engine::Button* myButton = nullptr;     // full screen: blocks the menu, a tap fades the bubble
  Engine::GameObject* TapHint = nullptr;  // "tap to continue", while a tap fades the bubble
  std::vector<TutorialMenuControllerByLevel> TutorialLevel;
  MenuTutorialCoins Coins;
  std::vector<TutorialMenuStep> Tutorials;
  int curStepIndex = 0;
  bool isReady = false;

  // The tutorial's canvas over the menu and its popups, with the tutorials read from the
  // content; chosen at once.
  static TutorialMenuController& Create(Engine::World& world);
  // The canvas and its pieces alone: no tutorial read or chosen.
  static TutorialMenuController& Build(Engine::World& world);

  bool ConditionToStartTutorail(int index) const;
  void SetupStartTutorial(int index);
  // Picks the tutorial due now and sets up its first step; false: none is due.
  bool Choose();
  void OnPlayerClickOnScreen();
  // The top popup of the menu; none when nothing is open.
  PopupBase* TopPopup() const;

 protected:
  void OnUpdate() override;
  // Gone or hidden (the menu left for a battle): the buttons it lifted go home first, without
  // its listeners, before its canvas takes them along.
  void OnDisable() override;

 private:
  void Finish();
};

// Puts the menu tutorial into every menu scene built from now on.
void RegisterMenuTutorial();
