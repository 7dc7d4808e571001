#pragma once

#include <functional>
#include <vector>

#include "app/framework/Popup/PopupBase.h"
#include "app/menus/EffectClickButton.h"
#include "content/loader/tables/SkillConfig.h"
#include "platform/engine/ui/Graphic.h"

class SkillTabContent;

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
  SkillTabContent* Controller = nullptr;

  void Init(SkillTabContent& controller, const SkillContain& skill, int amount, int index);
  void OnSelected();
  void OnDeselect();
};

// The description of the selected skill and the button that puts it into the chosen slot.
class SkillInfoContent : public Engine::Component {
 public:
  Engine::Image* Flag = nullptr;
  Engine::Image* IconType = nullptr;
  Engine::Text* NameSkillTxt = nullptr;
  Engine::Text* RarityTxt = nullptr;
  Engine::Text* DescriptionTxt = nullptr;
  Engine::Text* TypeTxt = nullptr;
  Engine::Text* DurationTxt = nullptr;
  EffectClickButton* SelectButton = nullptr;
  SkillTabContent* Controller = nullptr;

  void DoOnEnable();
  void SetupElement();
  void OnClickSelectSkill();
  void OnDodisable();
};

// The skill list: a card per catalogue skill, the big preview of the selected one and its
// description. A host (the skill screen, or a tab of the troop screen) builds it with
// BuildSkillTab and calls OnInit whenever it shows it; Close leads back to the main menu.
class SkillTabContent : public Engine::Component {
 public:
  Engine::RectTransform* Parent = nullptr;  // the cards' scrolled content
  Engine::Image* UISkill = nullptr;         // the middle preview
  SkillInfoContent* Info = nullptr;
  SkillContainShop* SelectingSkill = nullptr;
  std::vector<SkillContainShop*> Cards;
  std::function<void()> Close;

  void OnInit();
  void OnHide();
};

// Builds the skill list into a host's area (at 1280x720 the area is the screen below the top bar).
SkillTabContent& BuildSkillTab(Engine::GameObject& area, std::function<void()> close);

// The screen the main menu's skill buttons open: the skill list under a title and a way back.
class SkillScreen : public PopupBase {
 public:
  SkillTabContent* Tab = nullptr;

  void ShowPopup() override;
  void ClosePopup() override;
};

inline constexpr const char* kSkillScreenAddress = "popups/SkillScreen";
void RegisterSkillScreen();
