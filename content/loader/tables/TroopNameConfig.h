#pragma once

#include <string>
#include <vector>

#include "content/loader/tables/TroopStatEntity.h"
#include "simulation/schema/Enums.h"

// A 2-vector of the menus' tables: a position or a size in interface pixels, or a scale.
struct MenuVector {
  float x = 0;
  float y = 0;
  bool operator==(const MenuVector& o) const { return x == o.x && y == o.y; }
};

// Display data of one troop kind at one star. A model stands with its foot on its position,
// measured from the bottom centre of the slot, pedestal or stage that holds it.
struct TroopPassive {
  std::string IconTroop;    // card icon address; empty when unset
  std::string models;       // model address; empty when unset
  std::string IconPassive;  // passive icon address
  MenuVector PosModelMenu;  // on the main menu's deck slot
  MenuVector PosModelShop;  // on the troop screen's pedestal
  MenuVector PosModelConfirm;
  std::string NameTroop;
  std::string NamePassive;
  std::string Descriptions;
  std::string Bonus;
  MenuVector SizeMenu;
  MenuVector SizeScale{1, 1};  // the deck model's scale
  MenuVector SizeShop;         // on the troop screen and in the upgrade popup
  MenuVector SizeConfirm;
};

struct TroopMenuInfo {
  std::vector<TroopPassive> TroopPassives;  // one per star 0..5
  ::TroopStatEntity TroopStatEntity;
};

struct ClanInfo {
  Sim::Clan Clan = Sim::Clan::INFANTRY;
  std::string SpriteRace;  // the clan's emblem
};

struct AttackTypeContain {
  Sim::AttackType Type = Sim::AttackType::MELEE;
  std::string IconType;
};

// Troop display data and base stats by troop kind (content/tables/TroopNameConfig.json).
// A kind or star outside the table is an authoring error and throws std::out_of_range.
struct TroopNameConfig {
  std::vector<TroopMenuInfo> TroopInfos;
  std::vector<ClanInfo> ClanInfos;
  std::vector<std::string> BaseModels;  // the base's picture by base level
  std::vector<AttackTypeContain> SpriteAttackTyp;

  // Addresses answer none (nullptr) when unset.
  const std::string* GetIconTroop(int index, int star) const;
  const std::string* GetModel(int index, int star) const;
  MenuVector GetPositionMenu(int index, int star) const { return Passive(index, star).PosModelMenu; }
  MenuVector GetPositionShop(int index, int star) const { return Passive(index, star).PosModelShop; }
  MenuVector GetSizeMenu(int index, int star) const { return Passive(index, star).SizeMenu; }
  MenuVector GetSizeScaleMenu(int index, int star) const { return Passive(index, star).SizeScale; }
  MenuVector GetSizeShop(int index, int star) const { return Passive(index, star).SizeShop; }
  // The first row of the type or clan; none without one.
  const std::string* GetSpriteAttackType(Sim::AttackType type) const;
  const std::string* GetRaceIcon(Sim::Clan clan) const;
  // None for a level the table has no picture for.
  const std::string* GetBaseModel(int level) const;

 private:
  const TroopPassive& Passive(int index, int star) const;
};
