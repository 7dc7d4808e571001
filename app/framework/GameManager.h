#pragma once

#include <array>
#include <vector>

#include "app/framework/MapMode.h"
#include "app/framework/Singleton.h"
#include "content/loader/tables/MenuTables.h"

enum class Resource { COIN = 0, GEM = 1, STAMINA = 2, SKILL = 3 };

// A resource change the menu still has to show.
struct FxResource {
  int ResourceReward = 0;         // won since the menu last showed its reward effect
  int ResourceWhenStartGame = 0;  // held when the change began
  Resource Resoure = Resource::COIN;
};

// The run-wide game state, on the managers object that lives for the whole
// run. Nothing of it is saved.
class GameManager : public Singleton<GameManager> {
 public:
  GameManager();

  ::TroopNameConfig TroopNameConfig;
  ::TroopUpgradeDriven TroopUpgradeDriven;
  ::MapModeDriven MapModeDriven;
  ::SkillConfig SkillConfig;
  ::FountainDriven FountainConfig;  // the base and wall by base level
  ::MaxStatConfig MaxStatConfig;
  ::CoreGameConfig CoreGameConfig;

  int CurLevel = 0;
  std::array<FxResource, 3> fxResource;  // COIN, GEM, STAMINA
  std::vector<SkillContain> Skills;      // taken into the next battle, in slot order
  bool NewDay = false;
  bool IsOpenMystery = false;
  bool IsAutoGoToTroop = false;
  bool IsAutoGoToSkill = false;
  bool IsScaleShopPack = false;
  ::MapMode MapMode = MapMode::BattleGround;

  // The developer entry's campaign level (0-based): the start decision opens its battle
  // instead of the tutorial or the menu. -1: none.
  static inline int StartLevel = -1;

  void SetTables(const MenuTables& tables);

  // The tutorial scene (the scripted first battle).
  void FirstOpen();
  void SetUpStartResource();
  void SetupRewardResource(int Coin, int Gem, int Stamnia);
  // Settles the skills taken into battle from the profile's charges.
  void SetupSkill();

 protected:
  void OnCreate() override;
  // The start decision: the tutorial while the first battle is still to be
  // played, else the menu (noting a new UTC day).
  void OnFirstFrame() override;

 private:
  static std::array<FxResource, 3> FreshResources();
};
