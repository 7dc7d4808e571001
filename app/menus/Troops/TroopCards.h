#pragma once

#include <array>

#include "app/menus/EffectClickButton.h"
#include "app/framework/ScrollView/DuskveilScrollRect.h"
#include "app/menus/Troops/TroopTabs.h"
#include "app/progression/ProfileRecords.h"
#include "content/loader/tables/TroopNameConfig.h"
#include "content/loader/tables/TroopUpgradeDriven.h"

// One troop card of the list: the kind's icon at its owned star, its level and stars, a lock
// while it is not bought; a tap selects it, which previews it and fills the info panel.
class TroopUtil : public Engine::Component {
 public:
  EffectClickButton* Button = nullptr;
  Engine::Image* Icon = nullptr;
  Engine::Image* Frame = nullptr;  // lit while selected
  Engine::Text* LevelTxt = nullptr;
  Engine::Text* NameTxt = nullptr;
  Engine::GameObject* LockIcon = nullptr;
  std::array<Engine::Image*, 5> Stars{};

  StatUpgrade TroopUpgrade;
  TroopStat Stat;
  TroopMenuInfo TroopInfo;
  int Index = 0;
  int CurStar = 0;  // the star the card previews
  int MaxStar = 0;
  int Level = 0;  // the level the preview is computed at
  ShopTroopManager* Controller = nullptr;

  void InitTroop(ShopTroopManager* controller, int index);
  void OnSelected();
  void OnDeselect();
};

// One clan row: the clan's icon and name beside its troop card.
class TroopContain : public Engine::Component {
 public:
  Engine::Image* IconRace = nullptr;
  Engine::Text* RaceTxt = nullptr;
  TroopUtil* Card = nullptr;
  ShopTroopManager* Controller = nullptr;
  void Init(int index);
};

// Tab 0's list: the five clan rows on a scrolled view.
class TabTroopContent : public TabContentBase {
 public:
  EmberholdScrollRect* ScrollBar = nullptr;
  std::array<TroopContain*, 5> Rows{};
  std::array<float, 5> ValuePos{1, 0.75f, 0.5f, 0.25f, 0};
  float Duration = 0.35f;
  void OnInit() override;
  void MoveToPack(int index);
};

// The names of the clans, as the screens write them.
const char* ClanName(int clan);
const char* AttackTypeName(int type);
