#pragma once

#include <array>

#include "app/framework/Popup/PopupBase.h"
#include "app/menus/Base/BaseStatBar.h"
#include "app/progression/BaseRules.h"

// The base upgrade (PUType::UPGRADE_BASE): the level and power now and after the step, the five
// bars with what the step adds, and the step for coins. A step plays its effect and locks the
// buttons for two seconds; a shortage leads to the out-of-coin popup and charges nothing; at the
// top level the popup shows the top blocks and a badge in place of the button.
class UpgradeBasePopup : public ScalePopup {
 public:
  Engine::Text* CurLevelTxt = nullptr;
  Engine::Text* NextLevelTxt = nullptr;
  Engine::Text* CurPowerTxt = nullptr;
  Engine::Text* NextPowerTxt = nullptr;
  Engine::Text* MaxLevelTxt = nullptr;
  Engine::Text* MaxPowerTxt = nullptr;
  Engine::GameObject* UpgradeFx = nullptr;
  Engine::GameObject* NextlevelObj = nullptr;
  Engine::GameObject* MaxLevelObj = nullptr;
  Engine::GameObject* NextPowerObj = nullptr;
  Engine::GameObject* MaxPowerObj = nullptr;
  Engine::Image* Model = nullptr;
  std::array<BaseStatBar, 5> Stats{};
  Engine::Text* UpgradeCoinTxt = nullptr;
  Engine::Button* UpgradeBtn = nullptr;
  Engine::GameObject* MaxLevelBtn = nullptr;
  float LockSeconds = 2;

  bool ActiveFx = false;
  float TimeActive = 0;
  bool IsNotEnoughCoin = false;

  void DoBeforeShowPopup(std::function<void()> Callback) override;
  void InitUI();
  void DoUpgrade();
  void ClosePopup() override;
  void DoUpdate() override;

 private:
  void SetLocked(bool locked);
};
