#pragma once

#include <vector>

#include "app/framework/Popup/PopupBase.h"
#include "app/framework/ScrollView/DuskveilScrollRect.h"
#include "app/menus/LevelObject.h"

// The campaign map (PUType::MAPMODE): the 40 levels as nodes along a road over four terrains,
// scrolled by drag and by the wheel; the cleared levels and the frontier are open, the frontier
// is chosen when the map opens. The chosen level's number, mode and stamina cost show below;
// its start checks the stamina and loads the battle.
class MapModeManager : public PopupBase {
 public:
  EmberholdScrollRect* ScrollBar = nullptr;
  std::vector<LevelObject*> LevelObjects;  // by level
  Engine::Text* LevelTxt = nullptr;
  Engine::Text* MapTxt = nullptr;
  Engine::Text* StaminaTxt = nullptr;
  EffectClickButton* StartBtn = nullptr;
  float ValueScrollBarStart = 0;
  float TimeMoveToLevel = 0.5f;
  int Stamina = 0;  // the cost of the node last shown

  void DoBeforeShowPopup(std::function<void()> Callback) override;
  void CreateMap();
  void UpdateStateMap(LevelObject& node);
  void PlayGame();
  void BackToMainMenu();
};
