/*
 * Turns one row of a stat sheet into the menus' stat entity, the fields of a battle config and a
 * unit's entity template. ReadStatEntity comes first, because TroopConfigFields needs the entity
 * it returns as well as the row. The entity holds its decimals as floats, so the config and the
 * template read theirs from the row again and keep them as exact decimal text.
 */
#include "tools/bakers/StatRow.h"

#include "content/loader/tables/TableChecks.h"

namespace Bake {

TroopStatEntity ReadStatEntity(const SheetRow& row) {
  TroopStatEntity e;
  e.Class = row.Enum<Sim::Clan>("Class");
  e.Rarity = row.Enum<Sim::Rarity>("Rarity");
  e.Race = row.Enum<Sim::Race>("Race");
  e.AttackType = row.Enum<Sim::AttackType>("AttackType");
  e.Name = row.Text("Name");
  e.HP = row.Real("HP");
  e.PercentHP = row.Real("PercentHP");
  e.Cost = row.Int("Cost", 0, 100000);
  e.MoveSpeed = row.Real("MoveSpeed");
  e.Damage = row.Real("Damage");
  e.PercentDamage = row.Real("PercentDamage");
  e.AttackSpeed = row.Real("AttackSpeed");
  e.AttackRange = row.Real("AttackRange");
  e.DetectedRange = row.Real("DetectedRange");
  e.SpawnTime = row.Real("SpawnTime");
  e.Population = row.Int("Population", 0, 255);
  e.TempSpeed = row.Real("TempSpeed");
  e.PercentDieCost = row.Real("PercentDieCost");
  // The range check runs before the cast, so the value fits a uint8_t unchanged.
  e.Amount = static_cast<uint8_t>(row.Int("Amount", 1, 50));
  // The table rules know nothing of sheets, so their error is passed to row.Fail, which ties the
  // reason to this row.
  try {
    TableChecks::StatEntity(-1, e);
  } catch (const TableRuleError& error) {
    row.Fail(error.what());
  }
  return e;
}

nlohmann::json TroopConfigFields(const SheetRow& row, const TroopStatEntity& e, int index, Side side,
                                 const nlohmann::json& troopTemplates, const nlohmann::json& constructor) {
  const bool own = side == Side::Own;
  // Own troops are bought in groups, enemies count singly whatever their Amount cell says. An own
  // row with Cost 30, SpawnTime 1.5 and Amount 3 bakes Cost 90 and SpawnTime 4.5; as an enemy it
  // keeps 30 and 1.5.
  const int amount = own ? e.Amount : 1;
  const Sim::Fixed spawn = row.Fixed("SpawnTime") * static_cast<int64_t>(amount);
  // The MoveSpeed column fills both MoveSpeed and MaxSpeed. IDDeploy is 1 just for an own troop of
  // clan BUILDING; an enemy of that clan gets 0.
  return {
      {"index", index},
      {"race", Sim::EnumName(e.Race)},
      {"clan", Sim::EnumName(e.Class)},
      {"rarity", Sim::EnumName(e.Rarity)},
      {"nameTroop", e.Name},
      {"MoveSpeed", row.Decimal("MoveSpeed")},
      {"MaxSpeed", row.Decimal("MoveSpeed")},
      {"Accelation", "0.5"},
      {"RotationSpeed", "1"},
      {"MaxForce", "1"},
      {"DetectedRange", row.Decimal("DetectedRange")},
      {"AttackRange", row.Decimal("AttackRange")},
      {"AttackSpeed", row.Decimal("AttackSpeed")},
      {"Damage", row.Decimal("Damage")},
      {"PercentDamagePerLevel", row.Decimal("PercentDamage")},
      {"CritChance", row.Decimal("CritChance")},
      {"AmountDmgCrit", "2"},
      {"Heath", row.Decimal("HP")},
      {"PercentHPPerLevel", row.Decimal("PercentHP")},
      {"Population", e.Population},  // per unit: a purchase adds Population x Amount
      {"Cost", e.Cost * amount},
      {"PercentCostDie", row.Decimal("PercentDieCost")},
      {"SpawnTime", spawn.ToString()},
      {"Amount", amount},
      {"IDDeploy", own && e.Class == Sim::Clan::BUILDING ? 1 : 0},
      {"PosFire", {0, 1, 0}},
      {"AttackConfig", row.Text("AttackConfig")},
      {"Troop", troopTemplates},
      {"Constructor", constructor},
  };
}

// Reads the Radius column, which the other two functions do not need. EnemyTemplate adds a Layer
// to AttackComp in the result, so that component must stay an object at this path.
nlohmann::json UnitTemplate(const SheetRow& row, int layer, const std::string& view) {
  return {{"class", "EntityPrototype"},
          {"components",
           {{"Transform3D", nlohmann::json::object()},
            {"PhysicsBody3D", {{"Mass", "1"}, {"Drag", "2"}, {"IsKinematic", false}}},
            {"PhysicsCollider3D", {{"Shape", "Sphere"}, {"Radius", row.Decimal("Radius")}, {"Layer", layer}}},
            {"View", {{"ViewAsset", view}}},
            {"HealthComp", nlohmann::json::object()},
            {"MoveComp", {{"IsCanMove", true}}},
            {"FlowFieldSteeringComp", nlohmann::json::object()},
            {"FlowFieldPathFinderComp", nlohmann::json::object()},
            // The unit's initialisation does not copy the config's crit chance: the template carries it.
            {"AttackComp", {{"attack", {{"IsCanAttack", true}, {"CritChance", row.Decimal("CritChance")}}}}},
            {"CastSkillComp", nlohmann::json::object()},
            {"TroopStats", nlohmann::json::object()},
            {"HFSMAgent", nlohmann::json::object()},
            {"AttrEffectController", nlohmann::json::object()}}}};
}

}  // namespace Bake
