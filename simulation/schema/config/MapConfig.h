#pragma once
// The map: its flow-field data, its authored placements and the per-level stat tables
// of the buildings it places.
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/FlowFieldRecords.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// The match's map asset (the frame globals' Map): it names the map's flow-field data.
#define SIM_CONFIG_FIELDS_MapAsset(F) F(AssetRefFlowFieldsData, FlowFieldsData)
class MapAsset : public ConfigAsset {
 public:
  SIM_CONFIG(MapAsset, ConfigAsset, SIM_CONFIG_FIELDS_MapAsset)
};

// The map's base grid as authored: every cell with its cost, then the sizes.
#define SIM_CONFIG_FIELDS_FlowFieldsData(F) \
  F(byte, CellSize) F(byte, GridSizeX) F(byte, GridSizeZ) F(List<Cell>, CostMap)
class FlowFieldsData : public ConfigAsset {
 public:
  SIM_CONFIG(FlowFieldsData, ConfigAsset, SIM_CONFIG_FIELDS_FlowFieldsData)
};

#define SIM_FIELDS_WallPrototype(F) F(List<AssetRefEntityPrototype>, WallPrototypes)
struct WallPrototype {
  SIM_VALUE_RECORD(WallPrototype, SIM_FIELDS_WallPrototype)
};

#define SIM_CONFIG_FIELDS_MapEnemyConfig(F)                                                                           \
  F(List<SpawnData>, Data)                                                                                            \
  F(FixedVector3, FirePos) F(FixedVector3, BossSpawnPos) F(FixedVector3, BossTargetPos) F(Fixed, DetectRangeTutorial) \
      F(Fixed, MultiStatBoss) F(AssetRefFountainEnemyDataConfig, FoutainEnemyConfig)                                  \
          F(AssetRefFountainDataConfig, FoutainConfig) F(List<WallPrototype>, WallPrototypes)                         \
              F(List<AssetRefEntityPrototype>, Construct)
class MapEnemyConfig : public ConfigAsset {
 public:
  SIM_CONFIG(MapEnemyConfig, ConfigAsset, SIM_CONFIG_FIELDS_MapEnemyConfig)
};

class SimpleMapEnemyConfig : public MapEnemyConfig {
 public:
  SIM_CONFIG(SimpleMapEnemyConfig, MapEnemyConfig, SIM_NO_FIELDS)
};

// Stats of the player's base and walls, each list by the player's base level.
#define SIM_CONFIG_FIELDS_FountainDataConfig(F)                                                          \
  F(List<Fixed>, HP)                                                                                     \
  F(List<Fixed>, Damages) F(List<Fixed>, AttackSpeed) F(List<Fixed>, AttackRange) F(List<Fixed>, WallHP) \
      F(List<Fixed>, WallDamages) F(List<Fixed>, WallAttackSpeed) F(List<Fixed>, WallAttackRange)
class FountainDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(FountainDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_FountainDataConfig)
};

class SimpleFountainDataConfig : public FountainDataConfig {
 public:
  SIM_CONFIG(SimpleFountainDataConfig, FountainDataConfig, SIM_NO_FIELDS)
};

// Walls use the own base and wall stat table class.
class SimpleWallDataConfig : public FountainDataConfig {
 public:
  SIM_CONFIG(SimpleWallDataConfig, FountainDataConfig, SIM_NO_FIELDS)
};

// Per construction placement's IndexPrototype, the enemy kind it produces (-1 for none).
#define SIM_FIELDS_IndexConstruct(F) F(List<i32>, IndexConstructs)
struct IndexConstruct {
  SIM_VALUE_RECORD(IndexConstruct, SIM_FIELDS_IndexConstruct)
};

// Stats of the enemy's base, walls and constructions, each list by campaign level.
#define SIM_CONFIG_FIELDS_FountainEnemyDataConfig(F)                                                     \
  F(List<Fixed>, HP)                                                                                     \
  F(List<Fixed>, Damages) F(List<Fixed>, AttackSpeed) F(List<Fixed>, AttackRange) F(List<Fixed>, WallHP) \
      F(List<Fixed>, WallDamages) F(List<Fixed>, WallAttackSpeed) F(List<Fixed>, WallAttackRange)        \
          F(List<Fixed>, HPCounstruct) F(List<i32>, WallTriggers) F(List<IndexConstruct>, IndexConstructs)
class FountainEnemyDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(FountainEnemyDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_FountainEnemyDataConfig)
};

class SimpleFountainEnemyDataConfig : public FountainEnemyDataConfig {
 public:
  SIM_CONFIG(SimpleFountainEnemyDataConfig, FountainEnemyDataConfig, SIM_NO_FIELDS)
};

class WallDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(WallDataConfig, ConfigAsset, SIM_NO_FIELDS)
};

}  // namespace Sim
