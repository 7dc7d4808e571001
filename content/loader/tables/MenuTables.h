#pragma once

#include <functional>
#include <string>

#include "content/loader/tables/CoreGameConfig.h"
#include "content/loader/tables/EnemyPassiveDriven.h"
#include "content/loader/tables/FountainDriven.h"
#include "content/loader/tables/MapConfig.h"
#include "content/loader/tables/MapModeDriven.h"
#include "content/loader/tables/MaxStatConfig.h"
#include "content/loader/tables/SkillConfig.h"
#include "content/loader/tables/TableError.h"
#include "content/loader/tables/TroopIngameConfig.h"
#include "content/loader/tables/TroopNameConfig.h"
#include "content/loader/tables/TroopUpgradeDriven.h"

// The progression tables the menus, the stores and the match set-up read.
struct MenuTables {
  ::CoreGameConfig CoreGameConfig;
  ::TroopUpgradeDriven TroopUpgradeDriven;
  ::TroopNameConfig TroopNameConfig;
  ::MaxStatConfig MaxStatConfig;
  ::MapModeDriven MapModeDriven;
  ::MapConfig MapConfig;
  ::FountainDriven FountainDriven;
  ::EnemyPassiveDriven EnemyPassiveDriven;
  ::SkillConfig SkillConfig;
  ::TroopIngameConfig TroopIngameConfig;

  // Where a content file lives: "tables/NAME.json" -> a path (e.g. the asset system's resolver).
  using Resolve = std::function<std::string(const std::string& relative)>;

  // Reads tables/*.json and checks the rules the game relies on; throws TableError naming
  // file, row and reason.
  static MenuTables Load(const Resolve& resolve);
  // The files under one content folder.
  static Resolve Under(std::string contentRoot);
};

// The authored constants alone (the baker checks its cost sheet against them).
CoreGameConfig LoadCoreGameConfig(const MenuTables::Resolve& resolve);
