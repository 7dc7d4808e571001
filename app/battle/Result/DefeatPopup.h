#pragma once

#include "app/battle/Result/ResultPopup.h"

// The defeat: grants the level's consolation coins, then the forced ad and the
// recommendation; home, or the same level again while the stamina covers it.
class DefeatPopup : public ResultPopup {
 public:
  Engine::Button* BtnPlayAgain = nullptr;
  Engine::Text* LevelTxt = nullptr;

  void ShowPopup() override;
  void NextLevel();

 protected:
  AdScreen Screen() const override { return AdScreen::Defeat; }
  void OnForcedAdDone() override;
  void Double() override;
};
