#pragma once

#include "app/framework/MapMode.h"
#include "app/framework/ResourceManagement/AssetAddress.h"
#include "app/menus/EffectClickButton.h"
#include "platform/engine/ui/Graphic.h"

// One level node of the campaign map: locked, open, or the chosen one (highlighted, with the
// flag). A tap chooses it; a tap on the chosen node starts its level.
class LevelObject : public Engine::Component {
 public:
  EffectClickButton* Button = nullptr;
  Engine::GameObject* Flag = nullptr;
  Engine::GameObject* Boss = nullptr;
  Engine::Image* BGLevel = nullptr;
  Engine::GameObject* Lock = nullptr;
  Engine::GameObject* HighLight = nullptr;
  Engine::Text* NameModeTxt = nullptr;
  Engine::Text* LevelTxt = nullptr;
  Engine::Image* Line = nullptr;  // the road on to the next node (none on a section's last)
  AssetAddress ChooseSprite = "art/menu/node-chosen.png";
  AssetAddress NormalSprite = "art/menu/node-open.png";
  AssetAddress LockSprite = "art/menu/node-locked.png";
  AssetAddress LineDone = "art/menu/road-done.png";
  AssetAddress LineAhead = "art/menu/road-ahead.png";

  float ValuePos = 0;  // the map's scroll position that centres the node
  ::MapMode NameMode = ::MapMode::BattleGround;
  int Level = 0;
  int Stamina = 0;
  int Indexboss = -1;
  bool isUnlock = false;
  bool isChoose = false;

  // Resets the node to locked with its level's data.
  void GetInfo(::MapMode mode, int level, int stamina, int boss, float valuePos);
  void Init();
  void IsUnlock();
  // Marks the road to the next node walked.
  void ShowLine(bool walked);
  void Choose();
  void SetChoosing();
  void RemoveChoose();
};

// The name a level's mode shows ("BattleGround", "Conquer", "Defense").
const char* MapModeName(::MapMode mode);
