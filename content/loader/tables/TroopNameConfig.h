#pragma once

#include <string>
#include <vector>

#include "content/loader/tables/TroopStatEntity.h"

// Display data of one troop kind at one star.
struct TroopPassive {
  std::string IconTroop;    // card icon address
  std::string models;       // model address; empty when unset
  std::string IconPassive;  // passive icon address
  std::string NameTroop;
  std::string NamePassive;
  std::string Descriptions;
  std::string Bonus;
};

struct TroopMenuInfo {
  std::vector<TroopPassive> TroopPassives;  // one per star 0..5
  ::TroopStatEntity TroopStatEntity;
};

// Troop display data and base stats by troop kind (content/tables/TroopNameConfig.json).
struct TroopNameConfig {
  std::vector<TroopMenuInfo> TroopInfos;

  const std::string* GetModel(int index, int star) const;
};
