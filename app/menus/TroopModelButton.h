#pragma once

#include <string>

#include "app/menus/EffectClickButton.h"
#include "app/menus/UnitPortrait.h"
#include "platform/engine/ui/Graphic.h"

// How a deck slot shows its troop: the model (none for an empty slot) and where it stands.
struct TroopModelLook {
  const std::string* model = nullptr;
  MenuVector position;
  MenuVector size;
  MenuVector scale{1, 1};
};

// A deck slot of the main menu: the troop standing in it, an empty open slot, or a locked one
// (the slot nearest to unlocking names its level). A tap opens the troop tab for the slot.
class TroopModelButton : public Engine::Component {
 public:
  EffectClickButton* Button = nullptr;
  UnitPortrait* Model = nullptr;         // the troop model
  Engine::Image* StarFx = nullptr;       // glow behind a troop of a high star
  Engine::GameObject* Unlock = nullptr;  // shown on an empty open slot
  Engine::GameObject* Lock = nullptr;    // shown on a locked slot
  Engine::GameObject* UnlockAtlevel = nullptr;
  Engine::Text* LevelUnlockTxt = nullptr;
  Engine::Text* NameTxt = nullptr;
  float Flip = 1;  // -1 mirrors the model

  int Index = 0;           // the troop kind in the slot, or the slot's own index when empty
  int IndexConstruct = 0;  // the slot
  bool HaveArmy = false;
  bool IsUnlock = false;  // empty and open

  // indexTroop -1: an empty slot. starFx: the star effect's tier (-1 none).
  void InitModel(const TroopModelLook& look, int indexTroop, int star, int indexConstruct, bool isUnlock,
                 bool isNotiUnlock, int starFx);
  void SetupUnlockAt();
  void OpenEquipTroop();
};
