#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/framework/Popup/PopupBase.h"
#include "app/menus/EffectClickButton.h"
#include "app/menus/Troops/TroopTabs.h"
#include "app/menus/UnitPortrait.h"

class SkillContainShop;
class TroopUtil;

// The troop screen (PUType::SHOP_TROOP): tab 0 lists the troop kinds with their info panel,
// tab 1 the skills with theirs, tab 2 shows the base; the middle previews the selected troop at a star the arrows step
// through. Its side panels slide in and the middle grows when it opens.
class ShopTroopManager : public PopupBase {
 public:
  Engine::RectTransform* Left = nullptr;
  Engine::RectTransform* Right = nullptr;
  Engine::RectTransform* MiddleContain = nullptr;
  std::array<TabContain, 3> TabContains{};
  UnitPortrait* Model = nullptr;
  Engine::Image* BaseModel = nullptr;         // the base picture of tab 2
  Engine::GameObject* MiddleSkill = nullptr;  // the selected skill's icon in its rays, on tab 1
  Engine::Image* SkillModel = nullptr;
  Engine::GameObject* MiddleTroop = nullptr;
  Engine::Image* StarFx = nullptr;  // the aura of a high star
  std::array<Engine::Image*, 5> Stars{};
  Engine::Color DeactiveStarColor{0.25f, 0.25f, 0.3f, 1};
  std::array<EffectClickButton*, 2> Switch{};  // 0 lower star, 1 higher star
  std::array<Engine::Image*, 2> ImgSwitch{};
  float SizeScale = 1;  // the troop model's scale over its table size
  int MaxStar = 5;
  float SizeStarDefaul = 34;
  float SizeStarSelect = 46;
  float TimeMoveLeftRight = 0.35f;
  float StartSizeScaleMiddle = 0.6f;
  float TargetScale = 1;
  float TimeScale = 0.35f;

  TabContain* CurTab = nullptr;
  TroopUtil* SelectingTroop = nullptr;
  SkillContainShop* SelectingSkill = nullptr;
  int CurToggle = 0;
  int CurIndexTroop = 0;  // the previewed star

  void DoBeforeShowPopup(std::function<void()> Callback) override;
  void CreatUI(int index);
  void ToggleTab(int index);
  void SwitchToLeft();
  void SwitchToRight();
  // The previewed troop's model (none shows only the pedestal), standing where its table says.
  void UITroop(const std::string* model, MenuVector position, MenuVector size, int star);
  void UISkill(std::shared_ptr<Engine::Sprite> icon);
  void UIBaseWall();
  void Close();

 private:
  void SetArrows();
  void HidePreviews();
  void SlideIn();
  std::optional<Engine::Vector2> leftHome_, rightHome_;
};
