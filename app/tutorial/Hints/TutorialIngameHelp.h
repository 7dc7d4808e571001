#pragma once

#include "app/framework/TutorialBattle.h"
#include "app/tutorial/Hints/GoldHintRules.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

class ScreenAnchor;

// Until the player has cleared the first campaign levels, points at what the gold on hand buys:
// an arrow over a free build site, a hand on the gold-mine upgrade or on a troop button. Reads
// the HUD's shown gold, and stays still while the onboarding steps run.
class TutorialIngameHelp : public Engine::Component {
 public:
  int LevelToHide = 10;  // the first campaign frontier without hints
  GoldHintRules Rules;
  TutorialBattle* Battle = nullptr;
  ScreenAnchor* HighLightOnMap = nullptr;
  ScreenAnchor* HighLightHand_GUI = nullptr;

  static TutorialIngameHelp& Create(Engine::World& world, TutorialBattle& battle);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
};
