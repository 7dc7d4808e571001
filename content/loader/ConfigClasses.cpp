// The concrete config classes designers author, one line each: the battle rules' and the
// troops' here, the other families in ConfigClasses<Family>.cpp. A class whose content files
// should load must be listed in one of them. The families are separate files because each
// line instantiates the JSON reader for its class, and one file of all was the build's slowest.
#include "content/loader/AssetClasses.h"
#include "simulation/ConfigClasses.h"

namespace Content {

void AddConfigClasses(AssetClassTable& table) {
  // Battle rules, waves, map, tutorial.
  AddConfigClass<Sim::SimpleGameDataConfig>(table);
  AddConfigClass<Sim::GamedataTestConfig>(table);
  AddConfigClass<Sim::GoldMineDataConfig>(table);
  AddConfigClass<Sim::SimplePhaseDataConfig>(table);
  AddConfigClass<Sim::MapAsset>(table);
  AddConfigClass<Sim::FlowFieldsData>(table);
  AddConfigClass<Sim::SimpleMapEnemyConfig>(table);
  AddConfigClass<Sim::SimpleFountainDataConfig>(table);
  AddConfigClass<Sim::SimpleWallDataConfig>(table);
  AddConfigClass<Sim::SimpleFountainEnemyDataConfig>(table);
  AddConfigClass<Sim::WallDataConfig>(table);
  AddConfigClass<Sim::SimpleTutorialConfig>(table);
  // Constructions, counters, troops, formations, health.
  AddConfigClass<Sim::SimpleConstructorStatDataConfig>(table);
  AddConfigClass<Sim::ConstructStatConfig>(table);
  AddConfigClass<Sim::SimpleConstructorConfig>(table);
  AddConfigClass<Sim::SimpleConterConfig>(table);
  AddConfigClass<Sim::TroopAllyConfig>(table);
  AddConfigClass<Sim::TroopEnemyConfig>(table);
  AddConfigClass<Sim::TroopPosSkillDataConfig>(table);
  AddConfigClass<Sim::SquareDeploy>(table);
  AddConfigClass<Sim::StaticPositionDeploy>(table);
  AddConfigClass<Sim::CircleDeploy>(table);
  AddConfigClass<Sim::EnemyDeploy>(table);
  AddConfigClass<Sim::HeathCompConfigTroop>(table);
  AddConfigClass<Sim::HeathCompConfigTroopTutorial>(table);
  AddConfigClass<Sim::HeathCompConfigEnemy>(table);
  AddConfigClass<Sim::HeathCompConfigBoss>(table);
  AddConfigClass<Sim::HeathCompConfigBossTutorial>(table);
  AddConfigClass<Sim::HeathCompConfigConstruct>(table);
  AddConfigClass<Sim::HeathCompConfigEnemyConstruct>(table);
  AddConfigClass<Sim::HeathCompConfigEnemyBase>(table);
  AddConfigClass<Sim::HeathCompConfigWall>(table);
  AddCombatConfigClasses(table);
  AddAgentConfigClasses(table);
  AddRangedConfigClasses(table);
}

}  // namespace Content
