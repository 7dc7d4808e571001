#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"

namespace Sim {
class Frame;
}
class FeedbackTexts;
class GlobalInfoGUI;

// The HUD's gold-mine button: the next level's price (red while the gold left does not cover
// it), "MAX" at the top level, a glow while the upgrade is affordable, a burst when it is bought,
// and the gold-boost mark while a skill multiplies the mine's gold. It follows the mine's level
// in the frame, so the price changes only once the simulation has raised the level.
class JoyGoldUpGradeGUI : public Engine::Component {
 public:
  static inline const char* MaxText = "MAX";

  Engine::Button* myButton = nullptr;
  Engine::Text *priceText = nullptr, *levelText = nullptr;
  Engine::GameObject *IconMoney = nullptr, *FxCanUpgrade = nullptr, *animEffectUpgrade = nullptr,
                     *skillUpGradeEffect = nullptr;
  GlobalInfoGUI* globalInfo = nullptr;
  FeedbackTexts* feedback = nullptr;

  bool CanBuy = false;  // false until the camera's intro ends, and again at the top level
  int curPrice = 0;
  int curMineLevel = -1;
  bool IsMax = false;

  void DoLateUpdate(const Sim::Frame& frame, int gold);
  void OnButtonRelease();

 protected:
  void OnFirstFrame() override;

 private:
  void UpgadePrice(int price, bool isMax);
  void ShowAffordable(bool affordable);

  bool isEnough_ = true;
  bool upgradeSent_ = false;  // until the frame shows the new level: a second press would pay the wrong price
  bool boostShown_ = false;
  float tempTime = 0;
};
