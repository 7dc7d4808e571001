#pragma once

#include <array>

#include "app/framework/Popup/PopupBase.h"
#include "app/menus/EffectClickButton.h"
#include "app/menus/Troops/ProgressTroopStat.h"
#include "app/menus/Troops/TroopFacts.h"
#include "app/menus/UnitPortrait.h"
#include "app/progression/TroopTrade.h"
#include "platform/engine/Audio.h"

// The troop upgrade popup (PUType::UPGRADE): the chosen troop with its level and power now and
// after the next step, its base data and stat bars with the next level's gain, and the one
// button that fits: buy, upgrade (coins, and gems on a star step) or the top-level badge. A
// purchase and a star step are celebrated by the confirmation popup; a shortage leads to the
// out-of-resource popup instead and charges nothing.
class UpgradePopup : public ScalePopup {
 public:
  UnitPortrait* Icon = nullptr;
  Engine::Text* CurLevelTxt = nullptr;
  Engine::Text* NextLevelTxt = nullptr;
  Engine::Text* CurPowerTxt = nullptr;
  Engine::Text* NextPowerTxt = nullptr;
  Engine::Text* NameTroopTxt = nullptr;
  Engine::Text* MaxLevelTxt = nullptr;
  Engine::Text* MaxPowerTxt = nullptr;
  Engine::GameObject* UpgradeFx = nullptr;
  Engine::GameObject* NextlevelObj = nullptr;
  Engine::GameObject* MaxLevelObj = nullptr;
  Engine::GameObject* NextPowerObj = nullptr;
  Engine::GameObject* MaxPowerObj = nullptr;
  TroopFacts Facts;
  std::array<ProgressTroopStat*, 5> Stats{};
  Engine::Text* PurchaseCoinTxt = nullptr;
  Engine::Text* UpgradeCoinTxt = nullptr;
  Engine::Text* UpgradeGemTxt = nullptr;
  Engine::Text* UpgradeCoinOnlyTxt = nullptr;
  EffectClickButton* UpgradeBtn = nullptr;
  EffectClickButton* PurchaseBtn = nullptr;
  Engine::GameObject* MaxLevelBtn = nullptr;
  Engine::GameObject* Currency_2 = nullptr;
  Engine::GameObject* Currency = nullptr;
  Engine::AudioSource* Sounds = nullptr;

  float ModelScale = 0.78f;  // the troop screen's look on this popup's smaller pedestal
  int CurTroop = 0;
  bool ActiveFx = false;
  float TimeActive = 0;
  bool isUpgradeStar = false;

  void DoBeforeShowPopup(std::function<void()> Callback) override;
  void ClosePopup() override;
  void DoUpdate() override;
  void InitUI();
  void DoUpgrade();
  void ShowPopupConfirm();

 private:
  // A shortage closes this popup for the matching out-of-resource popup; true when it did.
  bool LeadToShop(Progression::Trade verdict);
  void OpenConfirm();
  void Play(const char* clip);
};
