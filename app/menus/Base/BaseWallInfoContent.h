#pragma once

#include <array>

#include "app/menus/Base/BaseStatBar.h"
#include "app/menus/Troops/TroopTabs.h"

// The troop screen's base tab, its info panel: the base's level and power, its five bars against
// the top level and the price of the next level (red when the coins fall short), with the button
// that opens the base upgrade; at the top a badge stands in its place. The screen's middle shows
// the keep of the level. Rebuilt at every showing of the tab.
class BaseWallInfoContent : public InfoContentBase {
 public:
  std::array<BaseStatBar, 5> Stats{};
  Engine::Text* LevelTxt = nullptr;
  Engine::Text* PowerTxt = nullptr;
  Engine::GameObject* UpgradeBtn = nullptr;
  Engine::GameObject* Max = nullptr;
  Engine::Text* CoinTxt = nullptr;

  void DoOnEnable() override;
  // Opens the base upgrade popup over the screen; its closing shows the tab again.
  void Upgrade();
};
