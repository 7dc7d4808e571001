#pragma once

#include "app/tutorial/Hints/GoldHintRules.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

class ScreenPointer;

// Until the player has cleared the first campaign levels, points at what the gold on hand buys:
// an arrow over a free build site, a hand on the gold-mine upgrade or on a troop button. Reads
// the HUD's shown gold, and stays still while the onboarding steps run.
class TutorialIngameHelp : public Engine::Component {
 public:
  int LevelToHide = 10;  // the first campaign frontier without hints
  GoldHintRules Rules;
  ScreenPointer* HighLightOnMap = nullptr;
  ScreenPointer* HighLightHand_GUI = nullptr;

  static TutorialIngameHelp& Create(Engine::World& world);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
};
