/*
 * Plain value types for enemy texts with their race and clan; an unset row starts as HUMAN and
 * INFANTRY.
 */
#pragma once

#include <string>
#include <vector>

#include "simulation/schema/Enums.h"

struct EnemyStat {
  std::string NameTroop;
  Sim::Race Race = Sim::Race::HUMAN;
  Sim::Clan Class = Sim::Clan::INFANTRY;
  std::string PassiveName;
  std::string PassiveDescription;
};

// Enemy texts by enemy kind index (content/tables/EnemyPassiveDriven.json).
struct EnemyPassiveDriven {
  std::vector<EnemyStat> EnemyStats;
};
