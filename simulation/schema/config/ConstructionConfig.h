#pragma once
// What constructions are built from: the stat table by troop class and the construction configs.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_FIELDS_ConstructStat(F) \
  F(i32, CostBuild) F(Fixed, HP) F(Fixed, TimeBuild) F(byte, MaximumTroops) F(byte, MaxColumn) F(Fixed, TimeDestroy)
struct ConstructStat {
  SIM_VALUE_RECORD(ConstructStat, SIM_FIELDS_ConstructStat)
};

// Rows indexed by the produced troops' class (Clan).
#define SIM_CONFIG_FIELDS_ConstructStatDataConfig(F) F(List<ConstructStat>, ConstructStats)
class ConstructStatDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(ConstructStatDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_ConstructStatDataConfig)
};

class SimpleConstructorStatDataConfig : public ConstructStatDataConfig {
 public:
  SIM_CONFIG(SimpleConstructorStatDataConfig, ConstructStatDataConfig, SIM_NO_FIELDS)
};

class ConstructStatConfig : public ConfigAsset {
 public:
  SIM_CONFIG(ConstructStatConfig, ConfigAsset, SIM_NO_FIELDS)
};

// A construction's health behaviour and the spawn offsets of its troops around it.
#define SIM_CONFIG_FIELDS_ConstructorDataConfig(F) \
  F(AssetRefHeathCompConfig, HealthConfig) F(List<FixedVector3>, posSpawn)
class ConstructorDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(ConstructorDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_ConstructorDataConfig)
};

class SimpleConstructorConfig : public ConstructorDataConfig {
 public:
  SIM_CONFIG(SimpleConstructorConfig, ConstructorDataConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
