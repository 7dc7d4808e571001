// Own troops (troops.csv, passives.csv, costs.csv) and enemies (enemies.csv).
#include <functional>

#include "content/loader/tables/TableChecks.h"
#include "simulation/schema/Constant.h"
#include "tools/bakers/Bakers.h"
#include "tools/bakers/Sheet.h"
#include "tools/bakers/StatRow.h"

namespace Bake {

namespace {
constexpr int OwnUnitLayer = 10;
constexpr int EnemyUnitLayer = 11;

// An enemy's targets: "all" (troops and buildings, the set-up's default) or "buildings" (a raider that walks
// past the army to the walls, constructions and base).
nlohmann::json EnemyTemplate(const SheetRow& row, const std::string& key) {
  nlohmann::json unit = UnitTemplate(row, EnemyUnitLayer, "views/enemies/" + key);
  // An empty cell or other spelling fails the row instead of counting as "all".
  const std::string& targets = row.Text("Targets");
  if (targets == "buildings")
    unit["components"]["AttackComp"]["Layer"] = Sim::Constant::LayerAllyConstruct;
  else if (targets != "all")
    row.Fail("Targets: \"" + targets + "\" is neither all nor buildings");
  return unit;
}

// Indexed by troop kind, in the row order of troops.csv: the coin column, then the gem column.
// BakeCosts walks it up to AmountTroop, so a new kind needs a pair here.
constexpr const char* CostColumns[5][2] = {{"CoinSM", "GemSM"},
                                           {"CoinRanger", "GemRanger"},
                                           {"CoinSpear", "GemSpear"},
                                           {"CoinScout", "GemScout"},
                                           {"CoinCatapult", "GemCatapult"}};

// The address has no ending: callers add .json for the file and store the bare address in configs.
// The troop and enemy addresses below work the same way.
std::string TemplateAddress(const std::string& key) { return std::string(BakedBattle) + "/templates/" + key; }
}  // namespace

std::string TroopAddress(const std::string& key) { return std::string(BakedBattle) + "/troops/" + key; }
std::string EnemyAddress(const std::string& key) { return std::string(BakedBattle) + "/enemies/" + key; }

// For each row, adds one template per star, one config and one menu entry. TroopInfos,
// TroopConfigs and TroopKeys grow together, so one index means the same kind in all three.
void BakeTroops(Campaign& c) {
  const Sheet troops(c.Root, "troops.csv");
  // Stars run from 0 to MaxStar inclusive: a MaxStar of 4 gives five.
  const int stars = c.Tables.CoreGameConfig.MaxStar + 1;
  if (static_cast<int>(troops.Rows().size()) != c.Tables.CoreGameConfig.AmountTroop)
    troops.Fail(0, "needs one row per troop kind (" + std::to_string(c.Tables.CoreGameConfig.AmountTroop) + ")");
  for (const SheetRow& row : troops.Rows()) {
    // The key is pushed at the end of the loop body, so until then the size is this row's index.
    const int index = static_cast<int>(c.TroopKeys.size());
    const std::string key = row.Text("Key");
    TroopMenuInfo info;
    info.TroopStatEntity = ReadStatEntity(row);
    // Keeps clan and kind index interchangeable: the second row, index 1, must have the clan whose
    // value is 1.
    if (static_cast<int>(info.TroopStatEntity.Class) != index) row.Fail("a troop kind's clan is its row index");
    nlohmann::json templates = nlohmann::json::array();
    for (int s = 0; s < stars; ++s) {
      // Names count stars from 1, so star 0 of "sword" is "sword-1". EveryTroopStar builds the
      // same name for the menus' art and models, so the two must change together.
      const std::string name = key + "-" + std::to_string(s + 1);
      c.Files.Add(TemplateAddress(name) + ".json", UnitTemplate(row, OwnUnitLayer, "views/troops/" + name));
      templates.push_back(TemplateAddress(name));
    }
    c.Files.Add(TroopAddress(key) + ".json",
                ConfigFile("TroopAllyConfig", TroopConfigFields(row, info.TroopStatEntity, index, Side::Own, templates,
                                                                row.Text("Constructor"))));
    // Sized before passives.csv is read, because EveryTroopStar writes into these slots by index.
    info.TroopPassives.resize(static_cast<size_t>(stars));
    // Moved only now, since the config above still read the stat entity.
    c.Tables.TroopNameConfig.TroopInfos.push_back(std::move(info));
    c.Tables.TroopIngameConfig.TroopConfigs.push_back(TroopAddress(key));
    c.TroopKeys.push_back(key);
  }

  EveryTroopStar(c, Sheet(c.Root, "passives.csv"), [](const SheetRow& row, TroopPassive& p, const std::string& art) {
    p.IconTroop = "art/troops/" + art + "-icon.png";
    p.models = "views/troops/" + art;
    p.IconPassive = "art/troops/" + art + "-passive.png";
    p.NameTroop = row.Text("NameTroop");
    p.NamePassive = row.Text("NamePassive");
    p.Descriptions = row.Text("Description");
    p.Bonus = row.Text("Bonus").empty() ? "None" : row.Text("Bonus");
  });
}

// Calls fill exactly once for each star of each troop, or fails. An unknown kind, a star out of
// range or a repeat is blamed on its row; a gap shows only after the last row, so it is reported
// for the whole sheet. Five kinds with five stars need 25 rows, in any order.
void EveryTroopStar(Campaign& c, const Sheet& sheet,
                    const std::function<void(const SheetRow&, TroopPassive&, const std::string& art)>& fill) {
  const int stars = c.Tables.CoreGameConfig.MaxStar + 1;
  std::vector<std::vector<bool>> seen(c.TroopKeys.size(), std::vector<bool>(static_cast<size_t>(stars)));
  for (const SheetRow& row : sheet.Rows()) {
    const auto kind = std::find(c.TroopKeys.begin(), c.TroopKeys.end(), row.Text("Kind"));
    if (kind == c.TroopKeys.end()) row.Fail("Kind: no troop " + row.Text("Kind"));
    const size_t k = static_cast<size_t>(kind - c.TroopKeys.begin());
    const int star = row.Int("Star", 0, stars - 1);
    if (seen[k][static_cast<size_t>(star)]) row.Fail("star " + std::to_string(star) + " of " + *kind + " twice");
    seen[k][static_cast<size_t>(star)] = true;
    fill(row, c.Tables.TroopNameConfig.TroopInfos[k].TroopPassives[static_cast<size_t>(star)],
         *kind + "-" + std::to_string(star + 1));
  }
  for (size_t k = 0; k < seen.size(); ++k)
    for (int s = 0; s < stars; ++s)
      if (!seen[k][static_cast<size_t>(s)]) sheet.Fail(0, c.TroopKeys[k] + " has no row for star " + std::to_string(s));
}

// Turns the sheet around: its rows are level steps and its columns troop kinds, while the table
// wants one entry per kind with a list of steps. Row 0 is the purchase, and row r becomes entry r
// - 1 of the upgrade lists.
void BakeCosts(Campaign& c) {
  const Sheet costs(c.Root, "costs.csv");
  const CoreGameConfig& core = c.Tables.CoreGameConfig;
  if (static_cast<int>(costs.Rows().size()) != core.MaxLevelTroop + 1)
    costs.Fail(
        0, "needs the purchase row and one row per level step (" + std::to_string(core.MaxLevelTroop + 1) + " rows)");
  TroopUpgradeDriven& t = c.Tables.TroopUpgradeDriven;
  t.StatUpgrades.clear();
  for (int k = 0; k < core.AmountTroop; ++k) {
    const SheetRow& purchase = costs.Rows()[0];
    // A kind unlocks at the campaign level of its index.
    StatUpgrade u;
    // Only the coin cell of the purchase row is read; its gem cell is ignored.
    u.PurchaseCost = purchase.Int(CostColumns[k][0], 0, 10000000);
    u.UnlockAtLevel = k;
    for (size_t r = 1; r < costs.Rows().size(); ++r) {
      u.CoinUpgrade.push_back(costs.Rows()[r].Int(CostColumns[k][0], 0, 10000000));
      u.GemUpgrade.push_back(costs.Rows()[r].Int(CostColumns[k][1], 0, 100000));
    }
    t.StatUpgrades.push_back(std::move(u));
  }
  try {
    TableChecks::Upgrades(t, core);
  } catch (const TableRuleError& e) {
    costs.Fail(e.Row >= 0 ? costs.Rows()[static_cast<size_t>(e.Row)].Line() : 0, e.what());
  }
}

void BakeEnemies(Campaign& c) {
  const Sheet enemies(c.Root, "enemies.csv");
  for (const SheetRow& row : enemies.Rows()) {
    const std::string key = row.Text("Key");
    // Taken before the insertion, so the first enemy gets 0. The wave tables store this number for
    // a featured enemy.
    const int index = static_cast<int>(c.EnemyIndex.size());
    // emplace leaves an existing entry alone and returns false, which is how a repeated key is
    // noticed.
    if (!c.EnemyIndex.emplace(key, index).second) row.Fail("Key " + key + " is used twice");
    const TroopStatEntity e = ReadStatEntity(row);
    c.Files.Add(TemplateAddress(key) + ".json", EnemyTemplate(row, key));
    // An enemy has a single template where an own troop has one per star, and its Constructor is
    // null.
    c.Files.Add(
        EnemyAddress(key) + ".json",
        ConfigFile("TroopEnemyConfig", TroopConfigFields(row, e, index, Side::Enemy,
                                                         nlohmann::json::array({TemplateAddress(key)}), nullptr)));
    c.Tables.EnemyPassiveDriven.EnemyStats.push_back(
        {e.Name, e.Race, e.Class, row.Text("PassiveName"), row.Text("PassiveDescription")});
    // A boss gets the same files as other enemies; the flag only adds its address to this list.
    if (row.Flag("Boss")) c.Tables.TroopIngameConfig.BossConfigs.push_back(EnemyAddress(key));
  }
  if (c.EnemyIndex.empty()) enemies.Fail(0, "has no enemy");
}

}  // namespace Bake
