#pragma once

#include <vector>

#include "simulation/schema/Enums.h"

// One campaign level.
struct MapModeEntity {
  int Map = 0;       // index into MapConfig::Maps
  int IndexMap = 0;  // variant of that map
  Sim::MapMode Mode = Sim::MapMode::BattleGround;
  int Boss = -1;  // -1 for none, else index into TroopIngameConfig::BossConfigs
  int Stamina = 0;
  int GoldInitiate = 0;
  int Win = 0;    // coins on victory
  int Lose = 0;   // coins on defeat
  int Slots = 0;  // build sites open in the battle
  int Gem = 0;    // gems on the first clear
};

// The campaign level table (content/tables/MapModeDriven.json).
struct MapModeDriven {
  static constexpr int CampaignLevels = 40;
  std::vector<MapModeEntity> MapModes;
};
