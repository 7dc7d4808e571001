#pragma once

#include <string>
#include <vector>

// The battle's troop configs (addresses): by troop kind, and by a level row's Boss
// (content/tables/TroopIngameConfig.json).
struct TroopIngameConfig {
  std::vector<std::string> TroopConfigs;
  std::vector<std::string> BossConfigs;
};
