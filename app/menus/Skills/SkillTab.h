#pragma once

#include <vector>

#include "app/menus/EffectClickButton.h"
#include "app/menus/Troops/TroopTabs.h"
#include "content/loader/tables/SkillConfig.h"
#include "platform/engine/ui/Graphic.h"

// One skill card: the icon, its charges and the background that shows the selection.
class SkillContainShop : public Engine::Component {
 public:
  Engine::Image* IconSkill = nullptr;
  Engine::Image* BGSelect = nullptr;
  Engine::GameObject* AmountIcon = nullptr;
  Engine::Text* AmountTxt = nullptr;
  Engine::Text* NameTxt = nullptr;
  const SkillContain* Skill = nullptr;
  int index = 0;
  int amount = 0;
  ShopTroopManager* Controller = nullptr;

  void Init(ShopTroopManager& controller, const SkillContain& skill, int amount, int index);
  void OnSelected();
  void OnDeselect();
};

// The troop screen's skill panel: the selected skill described, and the button that puts it
// into the chosen slot.
class SkillInfoContent : public InfoContentBase {
 public:
  Engine::Image* Flag = nullptr;
  Engine::Image* IconType = nullptr;
  Engine::Text* NameSkillTxt = nullptr;
  Engine::Text* RarityTxt = nullptr;
  Engine::Text* DescriptionTxt = nullptr;
  Engine::Text* TypeTxt = nullptr;
  Engine::Text* DurationTxt = nullptr;
  EffectClickButton* SelectButton = nullptr;

  void DoOnEnable() override;
  void SetupElement();
  void OnClickSelectSkill();
  void OnDodisable() override;
};

// The troop screen's skill list: a card per catalogue skill, rebuilt whenever the tab shows.
class SkillTabContent : public TabContentBase {
 public:
  std::vector<SkillContainShop*> Cards;

  void OnInit() override;
  void OnDodisable() override;
};

// The skill tab's list and panel, built into the troop screen's left and right sides.
struct SkillTabParts {
  SkillTabContent* List = nullptr;
  SkillInfoContent* Info = nullptr;
};
SkillTabParts BuildSkillTab(Engine::GameObject& left, Engine::GameObject& right);
