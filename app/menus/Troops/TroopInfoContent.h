#pragma once

#include <array>

#include "app/menus/EffectClickButton.h"
#include "app/menus/Troops/ProgressTroopStat.h"
#include "app/menus/Troops/TroopFacts.h"
#include "app/menus/Troops/TroopTabs.h"

class TroopUtil;

// The troop tab's info panel: the selected troop at the previewed star (name, stars, level,
// power), three pages swiped between (base data, stat bars, passive) and the one action that
// fits: buy, upgrade, put into the chosen empty deck slot, or the level the kind unlocks at.
class TroopInfoContent : public InfoContentBase {
 public:
  struct Page {
    Engine::GameObject* Tab = nullptr;
    Engine::Image* Switch = nullptr;  // its indicator
  };
  std::array<Page, 3> TabContains{};
  Engine::Text* NameTroop = nullptr;
  std::array<Engine::Image*, 5> Stars{};
  Engine::Text* LevelTxt = nullptr;
  Engine::Text* PowerTxt = nullptr;
  // Base data page.
  TroopFacts Facts;
  // Stat bars page.
  std::array<ProgressTroopStat*, 5> Bars{};
  // Passive page.
  Engine::Image* IconPassive = nullptr;
  Engine::Text* NamePassive = nullptr;
  Engine::Text* Description = nullptr;
  Engine::GameObject* NextPassive = nullptr;
  Engine::Text* NameNextPassive = nullptr;
  Engine::Text* NextDescription = nullptr;
  Engine::Text* UnlockAtLevelNext = nullptr;
  // The action row.
  EffectClickButton* Upgrade = nullptr;
  Engine::GameObject* Currency_2 = nullptr;
  Engine::GameObject* Currency = nullptr;
  Engine::Text* GemUpgradeTxt = nullptr;
  Engine::Text* CoinUpgradeTxt = nullptr;
  Engine::Text* CoinUpgradeOnlyTxt = nullptr;
  EffectClickButton* Purchase = nullptr;
  Engine::Text* CoinPurchaseTxt = nullptr;
  Engine::GameObject* UnlockAtLevel = nullptr;
  Engine::Text* UnlockAtLevelTxt = nullptr;
  Engine::GameObject* Select = nullptr;
  float PosX = 40;
  float Width = 460;
  float DurationScroll = 0.25f;

  int CurIndex = 0;

  void DoOnEnable() override;
  void OnDodisable() override;
  void SetupInfoTroop(int CurStar);
  void ResetTab();
  void Switch(int Right);
  void ShowPage(int index);
  // A swipe of the pages: past PosX it turns to the neighbouring page.
  void OnSwipe(float distance);
  void OpenPopupUpgrade();
  void OpenSelectTroop();

 private:
  void SetupPurchase(const TroopUtil& card);
  void FillPages(const TroopUtil& card);
  bool sliding_ = false;
};
