#pragma once

#include <array>

#include "app/menus/Base/BaseStatBar.h"
#include "platform/engine/SceneObject.h"

// The base tab's info panel: the base's picture, level and power, its five bars against the top
// level and the price of the next level (red when the coins fall short), with the button that
// opens the base upgrade; at the top a badge stands in its place. Rebuilt at every showing.
class BaseWallInfoContent : public Engine::Component {
 public:
  std::array<BaseStatBar, 5> Stats{};
  Engine::Image* Model = nullptr;
  Engine::Text* LevelTxt = nullptr;
  Engine::Text* PowerTxt = nullptr;
  Engine::GameObject* UpgradeBtn = nullptr;
  Engine::GameObject* Max = nullptr;
  Engine::Text* CoinTxt = nullptr;

  void DoOnEnable();
  void OnDodisable() { Object().SetActive(false); }
  // Opens the base upgrade popup over the screen.
  void Upgrade();
};
