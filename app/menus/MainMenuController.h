#pragma once

#include <array>

#include "app/framework/Popup/PopupBase.h"
#include "app/menus/IconSkill.h"
#include "app/menus/TroopModelButton.h"
#include "platform/tasks/Task.h"

// The main menu (PUType::MAINMENU): the campaign level reached, the deck of five troop slots,
// the three selected skills, a badge when a troop can be bought or upgraded, and the way to
// the campaign map, the troop and skill screens, the shop, the mystery spin and the settings.
class MainMenuController : public PopupBase {
 public:
  std::array<TroopModelButton*, 5> TroopButtons{};
  std::array<IconSkill*, 3> IconSkills{};
  Engine::Text* LevelTxt = nullptr;
  Engine::Text* SelectSkillTxt = nullptr;
  Engine::Image* Noti = nullptr;  // the badge on the troop button
  std::array<AssetAddress, 2> SpritesNoti{"art/icons/star.png", "art/icons/arrow-right.png"};
  Engine::RectTransform* Bot = nullptr;
  Engine::RectTransform* Left = nullptr;
  Engine::RectTransform* Buc = nullptr;
  float TimeMove = 0.6f;
  float timeScale = 0.35f;
  int MatchNumberToShowMystery = 3;  // battles before the free daily spin is offered

  void DoBeforeShowPopup(std::function<void()> Callback) override;
  void ShowPopup() override;
  void ClosePopup() override;

  void OpenMapMode();
  void OpenTroopShop();
  void OpenSkill();
  // The shop, the mystery spin and the settings open by kind through the menu's popup manager.
  void OpenShop();
  void OpenMysteryPopup();
  void OpenMysteryPopupFree();
  void OpenSettingPopup();
  int GetNearestUnlockSlot() const;
  void FxSelectSkill();
  void DeactiveFxSkill();

 protected:
  void OnFirstFrame() override;

 private:
  void Tweening();
  void ShowDeck();
  void ShowSkill();
  void CheckNoti();
  Tasks::Task<> AfterOpening();
  void ShowForcePopup();
  void Open(PUType type);
  // The mystery prize in its free or its ad variant.
  Tasks::Task<> OpenMystery(bool free);
};
