#pragma once

#include <memory>

#include "app/framework/ResourceManagement/AssetAddress.h"
#include "app/menus/EffectClickButton.h"
#include "platform/engine/ui/Graphic.h"

// A selected-skill slot of the main menu: the skill's icon or the empty slot's picture; a tap
// opens the skill tab for this slot; a fresh selection pops it once.
class IconSkill : public Engine::Component {
 public:
  Engine::Image* Icon = nullptr;
  EffectClickButton* Button = nullptr;
  Engine::GameObject* Fx = nullptr;  // highlight
  AssetAddress IconSlot;             // the empty slot's picture
  float StartScale = 1.35f;
  float TimeScale = 0.35f;
  int SkillIndex = -1;  // catalogue index, -1 empty
  int Slot = 0;

  void Setup(int index, int slot, std::shared_ptr<Engine::Sprite> icon);
  void SelectSkill();
  void FxSelected();
  void DeActiveFx();
};
