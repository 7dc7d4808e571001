// The own base by base level (bases.csv) and the enemy base by campaign level (enemy_bases.csv).
#include "content/loader/tables/TableChecks.h"
#include "tools/bakers/Bakers.h"
#include "tools/bakers/Sheet.h"

namespace Bake {

namespace {

// Every per-level list of the base configs: the sheet's column, the config's field.
struct BaseList {
  // Both base sheets are read through this one table, so own and enemy bases need the same eight
  // columns and get the same field names in their configs.
  const char* Column;
  const char* Field;
  bool Positive;  // the base's health: a zero would end the battle at once
};
constexpr BaseList BaseLists[8] = {{"BaseHP", "HP", true},
                                   {"BaseDamage", "Damages", false},
                                   {"BaseAttackRange", "AttackRange", false},
                                   {"BaseAttackSpeed", "AttackSpeed", false},
                                   {"WallHP", "WallHP", false},
                                   {"WallDamage", "WallDamages", false},
                                   {"WallAttackRange", "WallAttackRange", false},
                                   {"WallAttackSpeed", "WallAttackSpeed", false}};

// Turns the sheet on its side: each field gets one array whose entry i comes from row i. Callers
// run LevelsInOrder first, which is what makes that index the level. Values stay as the text typed
// in the sheet: BaseHP cells 100 and 150.5 become "HP": ["100", "150.5"].
nlohmann::json BaseFields(const Sheet& sheet) {
  nlohmann::json fields = nlohmann::json::object();
  for (const auto& list : BaseLists) {
    nlohmann::json values = nlohmann::json::array();
    for (const SheetRow& row : sheet.Rows()) {
      // The message can name BaseHP outright because that is the only list marked Positive.
      if (list.Positive && row.Fixed(list.Column) == Sim::Fixed::FromInt(0)) row.Fail("BaseHP must be above 0");
      values.push_back(row.Decimal(list.Column));
    }
    fields[list.Field] = values;
  }
  return fields;
}

// Keeps row index and level equal, which lets tables and config arrays be indexed by level. Levels
// 0, 1, 3 fail on the third row with "expected 2"; a sheet without rows passes.
void LevelsInOrder(const Sheet& sheet) {
  for (size_t i = 0; i < sheet.Rows().size(); ++i)
    if (sheet.Rows()[i].Int("Level", 0, 1000) != static_cast<int>(i))
      sheet.Rows()[i].Fail("Level must count up from 0 (expected " + std::to_string(i) + ")");
}

}  // namespace

void BakeBases(Campaign& c) {
  // The enemy's camps are checked against the level's map: maps and levels bake first.
  const Sheet own(c.Root, "bases.csv");
  // Has to come before the loop, since the pushes below store no level number and rely on row
  // order alone.
  LevelsInOrder(own);
  for (const SheetRow& row : own.Rows()) {
    if (row.Text("Model").empty()) row.Fail("Model: every base level needs a picture");
    c.Tables.TroopNameConfig.BaseModels.push_back(row.Text("Model"));
    // The entry is filled by position, so the order of these reads must follow the order of the
    // struct's fields.
    c.Tables.FountainDriven.Fountains.push_back(
        {row.Int("Cost", 0, 10000000), row.Int("Power", 0, 10000000), row.Real("BaseHP"), row.Real("BaseDamage"),
         row.Real("BaseAttackRange"), row.Real("BaseAttackSpeed"), row.Real("WallHP"), row.Real("WallDamage"),
         row.Real("WallAttackRange"), row.Real("WallAttackSpeed")});
  }
  try {
    TableChecks::Fountains(c.Tables.FountainDriven);
  } catch (const TableRuleError& e) {
    own.Fail(e.Row >= 0 ? own.Rows()[static_cast<size_t>(e.Row)].Line() : 0, e.what());
  }
  c.Files.Add(std::string(BakedBattle) + "/bases/Fountain.json",
              ConfigFile("SimpleFountainDataConfig", BaseFields(own)));

  const Sheet enemy(c.Root, "enemy_bases.csv");
  LevelsInOrder(enemy);
  // Together with the order check this proves that each campaign level has exactly one row.
  if (static_cast<int>(enemy.Rows().size()) != MapModeDriven::CampaignLevels)
    enemy.Fail(0, "needs one row per campaign level (" + std::to_string(MapModeDriven::CampaignLevels) + ")");
  nlohmann::json fields = BaseFields(enemy);
  nlohmann::json hp = nlohmann::json::array(), triggers = nlohmann::json::array(), constructs = nlohmann::json::array();
  for (const SheetRow& row : enemy.Rows()) {
    // A camp trains one of the enemy kinds of the level's map.
    const auto& level = c.Tables.MapModeDriven.MapModes[static_cast<size_t>(row.Int("Level", 0, 1000))];
    // The kind count sits at the same index as the map, and it sets the upper limit for the camp
    // indexes below.
    const int kinds = c.MapEnemyKinds[static_cast<size_t>(level.Map)];
    hp.push_back(row.Decimal("ConstructHP"));
    triggers.push_back(row.Int("WallTrigger", 0, 1000000));
    nlohmann::json indexes = nlohmann::json::array();
    // With 4 kinds on the map, each of the five columns accepts -1 to 3.
    for (int i = 1; i <= 5; ++i) indexes.push_back(row.Int("IndexConstruct" + std::to_string(i), -1, kinds - 1));
    constructs.push_back({{"IndexConstructs", indexes}});
  }
  fields["HPCounstruct"] = hp;
  fields["WallTriggers"] = triggers;
  fields["IndexConstructs"] = constructs;
  c.Files.Add(std::string(BakedBattle) + "/bases/FountainEnemy.json",
              ConfigFile("SimpleFountainEnemyDataConfig", fields));
}

}  // namespace Bake
