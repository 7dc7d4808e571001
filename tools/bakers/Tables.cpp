// The menu tables the sheets filled, in the form the content loader reads.
#include <cstdio>

#include "tools/bakers/BakeError.h"
#include "tools/bakers/Bakers.h"

namespace Bake {

namespace {

using json = nlohmann::json;

// Seven significant digits: what a float holds, written the same on every run.
json Num(float f) {
  // The longest output, such as -1.234567e-38, takes 13 characters and the terminator, well within
  // the buffer.
  char text[32];
  // Going through text drops the noise of widening: 0.1f becomes 0.10000000149 as a double, prints
  // as 0.1, and is parsed back as the double nearest 0.1, which the JSON then shows as 0.1.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(f));
  return std::stod(text);
}

// A battle value as decimal text that reads back to the same fixed-point value.
json Num(Sim::Fixed f) { return std::stod(f.ToString()); }

// An empty address is written as null, not as an empty string. Both branches are spelled as json
// so that the conditional has one type.
json Address(const std::string& a) { return a.empty() ? json(nullptr) : json(a); }

// Gives the array [x, y]: the JSON library makes an object of a brace list only when each element
// is a pair starting with a string.
json Vector(MenuVector v) { return {Num(v.x), Num(v.y)}; }

// The keys match the stat columns ReadStatEntity reads. Enums are written by name, so the table
// does not depend on their numeric values.
json StatEntity(const TroopStatEntity& e) {
  return {{"Class", Sim::EnumName(e.Class)},
          {"Rarity", Sim::EnumName(e.Rarity)},
          {"Race", Sim::EnumName(e.Race)},
          {"AttackType", Sim::EnumName(e.AttackType)},
          {"Name", e.Name},
          {"HP", Num(e.HP)},
          {"PercentHP", Num(e.PercentHP)},
          {"Cost", e.Cost},
          {"MoveSpeed", Num(e.MoveSpeed)},
          {"Damage", Num(e.Damage)},
          {"PercentDamage", Num(e.PercentDamage)},
          {"AttackSpeed", Num(e.AttackSpeed)},
          {"AttackRange", Num(e.AttackRange)},
          {"DetectedRange", Num(e.DetectedRange)},
          {"SpawnTime", Num(e.SpawnTime)},
          {"Population", e.Population},
          {"TempSpeed", Num(e.TempSpeed)},
          {"PercentDieCost", Num(e.PercentDieCost)},
          {"Amount", e.Amount}};
}

}  // namespace

// Reads no sheet: it only turns what the earlier bakers left in c.Tables into JSON and queues it
// in c.Files. A change made to c.Tables after this call would not reach the output.
void BakeTables(Campaign& c) {
  const MenuTables& t = c.Tables;
  // Starting from an explicit array keeps an empty list as []; a default json would be written as
  // null.
  json upgrades = json::array();
  // An entry's position is its troop kind, as BakeCosts pushed them; no field repeats it.
  for (const StatUpgrade& u : t.TroopUpgradeDriven.StatUpgrades)
    upgrades.push_back({{"CoinUpgrade", u.CoinUpgrade},
                        {"GemUpgrade", u.GemUpgrade},
                        {"PurchaseCost", u.PurchaseCost},
                        {"UnlockAtLevel", u.UnlockAtLevel}});
  c.Files.Add("tables/TroopUpgradeDriven.json", {{"StatUpgrades", upgrades}});

  json infos = json::array();
  for (const TroopMenuInfo& info : t.TroopNameConfig.TroopInfos) {
    // The position in this list is the star, counted from 0. No field carries it, so the order
    // must be kept.
    json passives = json::array();
    for (const TroopPassive& p : info.TroopPassives)
      passives.push_back({{"IconTroop", Address(p.IconTroop)},
                          {"models", Address(p.models)},
                          {"IconPassive", Address(p.IconPassive)},
                          {"PosModelMenu", Vector(p.PosModelMenu)},
                          {"PosModelShop", Vector(p.PosModelShop)},
                          {"PosModelConfirm", Vector(p.PosModelConfirm)},
                          {"NameTroop", p.NameTroop},
                          {"NamePassive", p.NamePassive},
                          {"Descriptions", p.Descriptions},
                          {"Bonus", p.Bonus},
                          {"SizeMenu", Vector(p.SizeMenu)},
                          {"SizeScale", Vector(p.SizeScale)},
                          {"SizeShop", Vector(p.SizeShop)},
                          {"SizeConfirm", Vector(p.SizeConfirm)}});
    infos.push_back({{"TroopPassives", passives}, {"TroopStatEntity", StatEntity(info.TroopStatEntity)}});
  }
  const TroopNameConfig& names = t.TroopNameConfig;
  json clans = json::array();
  for (const ClanInfo& row : names.ClanInfos)
    clans.push_back({{"Clan", Sim::EnumName(row.Clan)}, {"SpriteRace", Address(row.SpriteRace)}});
  json attacks = json::array();
  for (const AttackTypeContain& row : names.SpriteAttackTyp)
    attacks.push_back({{"Type", Sim::EnumName(row.Type)}, {"IconType", Address(row.IconType)}});
  c.Files.Add(
      "tables/TroopNameConfig.json",
      {{"TroopInfos", infos}, {"ClanInfos", clans}, {"BaseModels", names.BaseModels}, {"SpriteAttackTyp", attacks}});

  json levels = json::array();
  // A level's position here is the number by which the Level column of waves.csv and the wave
  // tables' StartIndex refer to it.
  for (const MapModeEntity& l : t.MapModeDriven.MapModes)
    levels.push_back({{"Map", l.Map},
                      {"IndexMap", l.IndexMap},
                      {"Mode", Sim::EnumName(l.Mode)},
                      {"Boss", l.Boss},
                      {"Stamina", l.Stamina},
                      {"GoldInitiate", l.GoldInitiate},
                      {"Win", l.Win},
                      {"Lose", l.Lose},
                      {"Slots", l.Slots},
                      {"Gem", l.Gem}});
  c.Files.Add("tables/MapModeDriven.json", {{"MapModes", levels}});

  json maps = json::array();
  for (const Map& m : t.MapConfig.Maps) {
    json deploys = json::array();
    for (const Deploy& d : m.Deploys) deploys.push_back({{"Deploys", d.Deploys}});
    // Three levels deep: a map's variants, each variant's positions, each position an [X, Y, Z]
    // array. A variant with no positions still adds an empty list, so the later variants keep
    // their index.
    json sites = json::array();
    for (const auto& variant : m.BuildSites) {
      json positions = json::array();
      for (const Sim::FixedVector3& p : variant) positions.push_back({Num(p.X), Num(p.Y), Num(p.Z)});
      sites.push_back(positions);
    }
    maps.push_back({{"map", m.map},
                    {"Grid", m.Grid},
                    {"Phase", m.Phase},
                    {"ColorBG", m.ColorBG},
                    {"MapSpawn", m.MapSpawn},
                    {"Deploys", deploys},
                    {"BuildSites", sites},
                    {"MusicBG", m.MusicBG}});
  }
  c.Files.Add("tables/MapConfig.json", {{"Maps", maps}});

  json bases = json::array();
  for (const FountainEntity& f : t.FountainDriven.Fountains)
    bases.push_back({{"Cost", f.Cost},
                     {"Power", f.Power},
                     {"BaseHP", Num(f.BaseHP)},
                     {"BaseDamage", Num(f.BaseDamage)},
                     {"BaseAttackRange", Num(f.BaseAttackRange)},
                     {"BaseAttackSpeed", Num(f.BaseAttackSpeed)},
                     {"WallHP", Num(f.WallHP)},
                     {"WallDamage", Num(f.WallDamage)},
                     {"WallAttackRange", Num(f.WallAttackRange)},
                     {"WallAttackSpeed", Num(f.WallAttackSpeed)}});
  c.Files.Add("tables/FountainDriven.json", {{"Fountains", bases}});

  json enemies = json::array();
  for (const EnemyStat& e : t.EnemyPassiveDriven.EnemyStats)
    enemies.push_back({{"NameTroop", e.NameTroop},
                       {"Race", Sim::EnumName(e.Race)},
                       {"Class", Sim::EnumName(e.Class)},
                       {"PassiveName", e.PassiveName},
                       {"PassiveDescription", e.PassiveDescription}});
  c.Files.Add("tables/EnemyPassiveDriven.json", {{"EnemyStats", enemies}});

  // Both lists hold asset addresses without the .json ending. TroopConfigs follows the order of
  // troops.csv; BossConfigs has the enemies whose Boss flag is set.
  c.Files.Add("tables/TroopIngameConfig.json",
              {{"TroopConfigs", t.TroopIngameConfig.TroopConfigs}, {"BossConfigs", t.TroopIngameConfig.BossConfigs}});
}

// The order of the steps matters. BakeTroops needs the core config's counts and fills TroopKeys,
// which BakeTroopLooks searches; BakeWaves reads the enemy index, the levels and the map keys;
// BakeTables comes last to write out what the others gathered. The first fault leaves by
// exception, and the half-filled campaign is dropped with it.
Campaign BakeAll(const std::filesystem::path& contentRoot) {
  Campaign c;
  c.Root = contentRoot;
  try {
    // This table is an input: its AmountTroop, MaxStar and MaxLevelTroop decide how many rows the
    // troop sheets must have, and BakeTables does not write it back.
    c.Tables.CoreGameConfig = LoadCoreGameConfig(MenuTables::Under(contentRoot.string()));
  } catch (const TableError& e) {
    throw BakeError("tables/CoreGameConfig.json", 0, e.what());
  }
  BakeTroops(c);
  BakeTroopLooks(c);
  BakeCosts(c);
  BakeEnemies(c);
  BakeMaps(c);
  BakeLevels(c);
  BakeWaves(c);
  BakeBases(c);
  BakeTables(c);
  return c;
}

}  // namespace Bake
