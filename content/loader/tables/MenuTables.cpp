/*
 * Builds the menu tables from JSON files, with one loader per table. A loader resolves its
 * relative path, opens a TableFile and copies the values field by field into plain structs. Most
 * loaders then run their TableChecks rules through Check, which reports a broken rule as a failure
 * of that file. MenuTables::Load runs them in dependency order: the upgrade and troop checks need
 * the core config, and the level check needs the maps and the troop config.
 */
#include "content/loader/tables/MenuTables.h"

#include <functional>

#include "content/loader/tables/TableChecks.h"
#include "content/loader/tables/TableFile.h"

namespace {

using json = nlohmann::json;

// Runs a rule check and names the file and list row of a broken rule.
void Check(const TableFile& f, const char* list, const std::function<void()>& check) {
  try {
    check();
  } catch (const TableRuleError& e) {
    if (e.Row < 0) f.Fail(e.what());
    f.Fail(std::string(list) + "[" + std::to_string(e.Row) + "]: " + e.what());
  }
}

}  // namespace

// Stands outside the unnamed namespaces, so unlike the other loaders here it has external linkage.
// Its result also feeds the upgrade and troop name checks.
CoreGameConfig LoadCoreGameConfig(const MenuTables::Resolve& resolve) {
  const TableFile f(resolve("tables/CoreGameConfig.json"));
  const json& r = f.Root();
  CoreGameConfig c;
  c.LevelUnlockSlot = f.Ints(r, "LevelUnlockSlot");
  c.MaxLevelGetStar = f.Ints(r, "MaxLevelGetStar");
  c.CostUpgradeBase = f.Ints(r, "CostUpgradeBase");
  c.StarToShowFx = f.Ints(r, "StarToShowFx");
  c.MaxStamina = f.Int(r, "MaxStamina", 0);
  // The bounds 1 and 255 keep the number within uint8_t; without the upper one, 256 would wrap to
  // 0 in the cast.
  c.MaxLevelTroop = static_cast<uint8_t>(f.Int(r, "MaxLevelTroop", 1, 255));
  c.MaxStar = f.Int(r, "MaxStar", 1, 5);
  c.AmountTroop = f.Int(r, "AmountTroop", 0, 35);
  c.TotalSkill = f.Int(r, "TotalSkill", 0);
  c.AmountSkillWhenUnlock = f.Int(r, "AmountSkillWhenUnlock", 0);
  c.HPWeight = f.Float(r, "HPWeight");
  c.DmgWeight = f.Float(r, "DmgWeight");
  c.StandardRange = f.Float(r, "StandardRange");
  c.StandardSpeed = f.Float(r, "StandardSpeed");
  Check(f, "", [&] { TableChecks::CoreGame(c); });
  return c;
}

namespace {

// The core config is not copied into the result; it is only handed to the rule check, so it must
// be loaded before this runs.
TroopUpgradeDriven LoadTroopUpgradeDriven(const MenuTables::Resolve& resolve, const CoreGameConfig& core) {
  const TableFile f(resolve("tables/TroopUpgradeDriven.json"));
  TroopUpgradeDriven t;
  for (const json& row : f.Array(f.Root(), "StatUpgrades")) {
    StatUpgrade s;
    s.CoinUpgrade = f.Ints(row, "CoinUpgrade");
    s.GemUpgrade = f.Ints(row, "GemUpgrade");
    s.PurchaseCost = f.Int(row, "PurchaseCost", 0);
    s.UnlockAtLevel = f.Int(row, "UnlockAtLevel", 0);
    t.StatUpgrades.push_back(std::move(s));
  }
  Check(f, "cost sheet row", [&] { TableChecks::Upgrades(t, core); });
  return t;
}

TroopStatEntity ReadStatEntity(const TableFile& f, const json& n) {
  TroopStatEntity e;
  e.Class = f.Enum<Sim::Clan>(n, "Class");
  e.Rarity = f.Enum<Sim::Rarity>(n, "Rarity");
  e.Race = f.Enum<Sim::Race>(n, "Race");
  e.AttackType = f.Enum<Sim::AttackType>(n, "AttackType");
  e.Name = f.Text(n, "Name");
  e.HP = f.Float(n, "HP");
  e.PercentHP = f.Float(n, "PercentHP");
  e.Cost = f.Int(n, "Cost", 0);
  e.MoveSpeed = f.Float(n, "MoveSpeed");
  e.Damage = f.Float(n, "Damage");
  e.PercentDamage = f.Float(n, "PercentDamage");
  e.AttackSpeed = f.Float(n, "AttackSpeed");
  e.AttackRange = f.Float(n, "AttackRange");
  e.DetectedRange = f.Float(n, "DetectedRange");
  e.SpawnTime = f.Float(n, "SpawnTime");
  e.Population = f.Int(n, "Population", 0);
  e.TempSpeed = f.Float(n, "TempSpeed");
  e.PercentDieCost = f.Float(n, "PercentDieCost");
  // Bounded to 1 to 255 for the same reason as MaxLevelTroop: the cast to uint8_t must not change
  // the number.
  e.Amount = static_cast<uint8_t>(f.Int(n, "Amount", 1, 255));
  return e;
}

MenuVector ReadVector(const TableFile& f, const json& node, const char* key) {
  const std::vector<float> v = f.Floats(node, key);
  // The size must be tested before the two elements are indexed, since operator[] on a vector does
  // no bounds check. A list of three is refused as well, not shortened.
  if (v.size() != 2) f.Fail(std::string(key) + " must be [x, y]");
  return {v[0], v[1]};
}

TroopPassive ReadPassive(const TableFile& f, const json& p) {
  TroopPassive tp;
  tp.IconTroop = f.Address(p, "IconTroop");
  tp.models = f.Address(p, "models");
  tp.IconPassive = f.Address(p, "IconPassive");
  tp.PosModelMenu = ReadVector(f, p, "PosModelMenu");
  tp.PosModelShop = ReadVector(f, p, "PosModelShop");
  tp.PosModelConfirm = ReadVector(f, p, "PosModelConfirm");
  tp.NameTroop = f.Text(p, "NameTroop");
  tp.NamePassive = f.Text(p, "NamePassive");
  tp.Descriptions = f.Text(p, "Descriptions");
  tp.Bonus = f.Text(p, "Bonus");
  tp.SizeMenu = ReadVector(f, p, "SizeMenu");
  tp.SizeScale = ReadVector(f, p, "SizeScale");
  tp.SizeShop = ReadVector(f, p, "SizeShop");
  tp.SizeConfirm = ReadVector(f, p, "SizeConfirm");
  return tp;
}

// Labels a row for error messages: At("ClanInfos", 2) gives "ClanInfos[2]".
std::string At(const char* list, size_t row) { return std::string(list) + "[" + std::to_string(row) + "]"; }

TroopNameConfig LoadTroopNameConfig(const MenuTables::Resolve& resolve, const CoreGameConfig& core) {
  const TableFile f(resolve("tables/TroopNameConfig.json"));
  TroopNameConfig t;
  // The label uses the number of rows stored so far, which is the index of the row being read
  // because each row is appended only once it is complete. Appending earlier, or skipping a row,
  // would make the labels point at the wrong place in the JSON.
  for (const json& row : f.Array(f.Root(), "TroopInfos"))
    f.Row(At("TroopInfos", t.TroopInfos.size()), [&] {
      TroopMenuInfo info;
      // Passives get their own label inside the troop's row, counted from 0 again for each troop.
      for (const json& p : f.Array(row, "TroopPassives"))
        info.TroopPassives.push_back(
            f.Row(At("TroopPassives", info.TroopPassives.size()), [&] { return ReadPassive(f, p); }));
      // This is a single nested object, not a list. It is fetched with json's own at(), which
      // throws a json exception when the key is absent.
      info.TroopStatEntity = ReadStatEntity(f, row.at("TroopStatEntity"));
      t.TroopInfos.push_back(std::move(info));
    });
  for (const json& row : f.Array(f.Root(), "ClanInfos"))
    t.ClanInfos.push_back(f.Row(At("ClanInfos", t.ClanInfos.size()), [&] {
      return ClanInfo{f.Enum<Sim::Clan>(row, "Clan"), f.Address(row, "SpriteRace")};
    }));
  t.BaseModels = f.Addresses(f.Root(), "BaseModels");
  for (const json& row : f.Array(f.Root(), "SpriteAttackTyp"))
    t.SpriteAttackTyp.push_back(f.Row(At("SpriteAttackTyp", t.SpriteAttackTyp.size()), [&] {
      return AttackTypeContain{f.Enum<Sim::AttackType>(row, "Type"), f.Address(row, "IconType")};
    }));
  Check(f, "TroopInfos", [&] { TableChecks::TroopNames(t, core); });
  return t;
}

MaxStatConfig LoadMaxStatConfig(const MenuTables::Resolve& resolve) {
  const TableFile f(resolve("tables/MaxStatConfig.json"));
  MaxStatConfig m;
  for (const json& row : f.Array(f.Root(), "StatLimit")) {
    const std::vector<float> stats = f.Floats(row, "Stats");
    // StatLimit::Stats is a fixed array of five floats and std::copy does not check the
    // destination, so a sixth value would be written past its end. The order in the message
    // matches the Stat enum, whose values index this array.
    if (stats.size() != 5) f.Fail("StatLimit rows hold 5 stats (HP, DMG, ATKSPEED, MOVESPEED, ATKRANGE)");
    StatLimit l;
    std::copy(stats.begin(), stats.end(), l.Stats.begin());
    m.StatLimit.push_back(l);
  }
  Check(f, "StatLimit", [&] { TableChecks::StatLimits(m); });
  return m;
}

MapConfig LoadMapConfig(const MenuTables::Resolve& resolve) {
  const TableFile f(resolve("tables/MapConfig.json"));
  MapConfig m;
  for (const json& row : f.Array(f.Root(), "Maps")) {
    Map map;
    map.map = f.Addresses(row, "map");
    map.Grid = f.Addresses(row, "Grid");
    map.Phase = f.Address(row, "Phase");
    map.ColorBG = f.Text(row, "ColorBG");
    map.MapSpawn = f.Addresses(row, "MapSpawn");
    // Each entry of the outer list is an object with a "Deploys" list of its own, which becomes
    // one Deploy for one map variant.
    for (const json& d : f.Array(row, "Deploys")) map.Deploys.push_back({f.Addresses(d, "Deploys")});
    // BuildSites is a list of lists: the outer index is the map variant and the inner one the
    // site. The order must be kept, because a site's index is also its ConstructorID and selects
    // its entry in Deploys.
    for (const json& sites : f.Array(row, "BuildSites")) {
      std::vector<Sim::FixedVector3> positions;
      for (const json& p : sites) positions.push_back(f.Position(p, "BuildSites"));
      map.BuildSites.push_back(std::move(positions));
    }
    map.MusicBG = f.Text(row, "MusicBG");
    m.Maps.push_back(std::move(map));
  }
  Check(f, "Maps", [&] { TableChecks::Maps(m); });
  return m;
}

TroopIngameConfig LoadTroopIngameConfig(const MenuTables::Resolve& resolve) {
  const TableFile f(resolve("tables/TroopIngameConfig.json"));
  // Both lists have the same element type, so swapping the two calls would still compile. No rule
  // check runs here, but the result is passed on to the level check.
  return {f.Addresses(f.Root(), "TroopConfigs"), f.Addresses(f.Root(), "BossConfigs")};
}

MapModeDriven LoadMapModeDriven(const MenuTables::Resolve& resolve, const MapConfig& maps,
                                const TroopIngameConfig& troops) {
  const TableFile f(resolve("tables/MapModeDriven.json"));
  MapModeDriven d;
  for (const json& row : f.Array(f.Root(), "MapModes")) {
    MapModeEntity l;
    // The numbers in this row are read without bounds. Map and IndexMap point into the map table
    // and Boss into the boss list, so the level check below is given both of those tables.
    l.Map = f.Int(row, "Map");
    l.IndexMap = f.Int(row, "IndexMap");
    l.Mode = f.Enum<Sim::MapMode>(row, "Mode");
    l.Boss = f.Int(row, "Boss");
    l.Stamina = f.Int(row, "Stamina");
    l.GoldInitiate = f.Int(row, "GoldInitiate");
    l.Win = f.Int(row, "Win");
    l.Lose = f.Int(row, "Lose");
    l.Slots = f.Int(row, "Slots");
    l.Gem = f.Int(row, "Gem");
    d.MapModes.push_back(l);
  }
  Check(f, "MapModes", [&] { TableChecks::Levels(d, maps, troops); });
  return d;
}

FountainDriven LoadFountainDriven(const MenuTables::Resolve& resolve) {
  const TableFile f(resolve("tables/FountainDriven.json"));
  FountainDriven d;
  for (const json& row : f.Array(f.Root(), "Fountains")) {
    FountainEntity e;
    e.Cost = f.Int(row, "Cost");
    e.Power = f.Int(row, "Power");
    e.BaseHP = f.Float(row, "BaseHP");
    e.BaseDamage = f.Float(row, "BaseDamage");
    e.BaseAttackRange = f.Float(row, "BaseAttackRange");
    e.BaseAttackSpeed = f.Float(row, "BaseAttackSpeed");
    e.WallHP = f.Float(row, "WallHP");
    e.WallDamage = f.Float(row, "WallDamage");
    e.WallAttackRange = f.Float(row, "WallAttackRange");
    e.WallAttackSpeed = f.Float(row, "WallAttackSpeed");
    d.Fountains.push_back(e);
  }
  Check(f, "Fountains", [&] { TableChecks::Fountains(d); });
  return d;
}

EnemyPassiveDriven LoadEnemyPassiveDriven(const MenuTables::Resolve& resolve) {
  const TableFile f(resolve("tables/EnemyPassiveDriven.json"));
  EnemyPassiveDriven d;
  for (const json& row : f.Array(f.Root(), "EnemyStats"))
    d.EnemyStats.push_back({f.Text(row, "NameTroop"), f.Enum<Sim::Race>(row, "Race"), f.Enum<Sim::Clan>(row, "Class"),
                            f.Text(row, "PassiveName"), f.Text(row, "PassiveDescription")});
  return d;
}

// E is deduced from the parser passed in, so a call names only the key and the parse function. An
// unknown name fails with the key and the text that was found; returning out relies on Fail not
// coming back.
template <class E>
E ParsedName(const TableFile& f, const json& node, const char* key, bool (*parse)(std::string_view, E&)) {
  const std::string name = f.Text(node, key);
  E out{};
  if (!parse(name, out)) f.Fail(std::string(key) + ": unknown value " + name);
  return out;
}

SkillConfig LoadSkillConfig(const MenuTables::Resolve& resolve) {
  const TableFile f(resolve("tables/SkillConfig.json"));
  const json& r = f.Root();
  SkillConfig c;
  for (const json& row : f.Array(r, "Skills")) {
    SkillContain s;
    s.Icon = f.Address(row, "Icon");
    s.Skill = f.Address(row, "Skill");
    s.IconType = f.Address(row, "IconType");
    const std::string name = f.Text(row, "NameSkill");
    // The skill's own name is parsed directly instead of through ParsedName, so its message reads
    // "unknown skill" plus the name.
    if (!ParseUltiName(name, s.NameSkill)) f.Fail("unknown skill " + name);
    s.Type = ParsedName(f, row, "Type", ParseSkillType);
    s.Rarity = ParsedName(f, row, "Rarity", ParseSkillRarity);
    s.TypeUsing = ParsedName(f, row, "TypeUsing", ParseTypeUsingSkill);
    s.StringType = f.Text(row, "StringType");
    s.Description = f.Text(row, "Description");
    s.DescriptionInGame = f.Text(row, "DescriptionInGame");
    s.RangeDetect = f.Fixed(row, "RangeDetect");
    s.Duration = f.Text(row, "Duration");
    s.Name = f.Text(row, "Name");
    s.LevelUnlock = f.Int(row, "LevelUnlock", 0);
    s.IndexUIFxSkill = f.Int(row, "IndexUIFxSkill", 0);
    s.IsExtraWhenUnlock = f.Bool(row, "IsExtraWhenUnlock");
    c.Skills.push_back(std::move(s));
  }
  for (const json& v : f.Array(r, "ColorRarity")) {
    // Tested first because get<std::string>() on another JSON type throws a json exception, which
    // would lack this message.
    if (!v.is_string()) f.Fail("ColorRarity must hold colours");
    c.ColorRarity.push_back(v.get<std::string>());
  }
  for (const json& row : f.Array(r, "RateRandomSkill"))
    c.RateRandomSkill.push_back({f.Ints(row, "RateRandomSkillType"), f.Ints(row, "RateRandomSkillRarity")});
  for (const json& v : f.Array(r, "RateRDType")) {
    SkillType t{};
    // The order of the two tests matters: || stops at a non-string, so get<std::string>() runs
    // only on text. Both cases end in the same message.
    if (!v.is_string() || !ParseSkillType(v.get<std::string>(), t)) f.Fail("RateRDType: unknown skill type");
    c.RateRDType.push_back(t);
  }
  for (const json& v : f.Array(r, "RateRDRarity")) {
    SkillRarity t{};
    if (!v.is_string() || !ParseSkillRarity(v.get<std::string>(), t)) f.Fail("RateRDRarity: unknown rarity");
    c.RateRDRarity.push_back(t);
  }
  // Broken rules that carry a row are reported as rows of RateRandomSkill, whatever list was read
  // last.
  Check(f, "RateRandomSkill", [&] { TableChecks::Skills(c); });
  return c;
}

}  // namespace

// The returned function owns its copy of the root, so it can outlive the caller's string. It joins
// with one slash: root "content" and "tables/MapConfig.json" give "content/tables/MapConfig.json".
MenuTables::Resolve MenuTables::Under(std::string contentRoot) {
  return [root = std::move(contentRoot)](const std::string& relative) { return root + "/" + relative; };
}

// Later loaders take members of t that earlier calls have filled. Those members exist from the
// start, so moving a call up would still compile, but its checks would then run against default or
// empty tables.
MenuTables MenuTables::Load(const Resolve& resolve) {
  MenuTables t;
  t.CoreGameConfig = LoadCoreGameConfig(resolve);
  t.TroopUpgradeDriven = LoadTroopUpgradeDriven(resolve, t.CoreGameConfig);
  t.TroopNameConfig = LoadTroopNameConfig(resolve, t.CoreGameConfig);
  t.MaxStatConfig = LoadMaxStatConfig(resolve);
  t.MapConfig = LoadMapConfig(resolve);
  t.TroopIngameConfig = LoadTroopIngameConfig(resolve);
  t.MapModeDriven = LoadMapModeDriven(resolve, t.MapConfig, t.TroopIngameConfig);
  t.FountainDriven = LoadFountainDriven(resolve);
  t.EnemyPassiveDriven = LoadEnemyPassiveDriven(resolve);
  t.SkillConfig = LoadSkillConfig(resolve);
  return t;
}
