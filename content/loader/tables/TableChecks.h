#pragma once
// The rules the progression code relies on, checked on the tables. The content loader runs
// them on the table files and the baker on the sheets it reads, so both report the same faults.
#include <stdexcept>
#include <string>

#include "content/loader/tables/CoreGameConfig.h"
#include "content/loader/tables/EnemyPassiveDriven.h"
#include "content/loader/tables/FountainDriven.h"
#include "content/loader/tables/MapConfig.h"
#include "content/loader/tables/MapModeDriven.h"
#include "content/loader/tables/MaxStatConfig.h"
#include "content/loader/tables/SkillConfig.h"
#include "content/loader/tables/TroopIngameConfig.h"
#include "content/loader/tables/TroopNameConfig.h"
#include "content/loader/tables/TroopUpgradeDriven.h"

// A broken rule: the row of the table's list it was met in (-1 for the table as a whole).
class TableRuleError : public std::runtime_error {
 public:
  TableRuleError(int row, const std::string& reason) : std::runtime_error(reason), Row(row) {}
  int Row;
};

namespace TableChecks {

void CoreGame(const CoreGameConfig& c);
// Rows of the cost sheet: 0 holds the purchase, k the step from level k - 1.
void Upgrades(const TroopUpgradeDriven& t, const CoreGameConfig& c);
void StatEntity(int row, const TroopStatEntity& e);
void TroopNames(const TroopNameConfig& t, const CoreGameConfig& c);
// Where one star of a kind stands in the menus: every size and scale above 0 (a slot mirrors, not a scale).
void TroopLook(const TroopPassive& p);
void StatLimits(const MaxStatConfig& m);
void Maps(const MapConfig& m);
void Levels(const MapModeDriven& levels, const MapConfig& maps, const TroopIngameConfig& troops);
void Skills(const SkillConfig& s);
void Fountains(const FountainDriven& f);

}  // namespace TableChecks
