#pragma once

#include "app/battle/Result/ResultPopup.h"

// The victory: grants the level's coins, on a first clear its gems and a step of the
// campaign, moves on to the next level, then the forced ad and the way home.
class VictoryPopup : public ResultPopup {
 public:
  Engine::GameObject* Curreny_1 = nullptr;  // the coins-only row
  Engine::GameObject* Curreny_2 = nullptr;  // the coins-and-gems row
  Engine::Text* Coin_2Currency_Txt = nullptr;
  Engine::Text* GemTxt = nullptr;
  Engine::Text* LevelTxt = nullptr;
  int Gem = 0;
  // The scripted first battle's victory: its own coins, no level cleared.
  static inline bool Tutorial = false;

  void ShowPopup() override;
  void OnVictory();

 protected:
  AdScreen Screen() const override { return AdScreen::Victory; }
  void OnForcedAdDone() override { FadeButton(); }
  void Double() override;
};
