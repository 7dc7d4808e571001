/*
 * Declares the stats shared by unit kinds in one field list and gives both sides the same base
 * type. TroopAllyConfig and TroopEnemyConfig add no fields, so code holding a TroopStatsDataConfig
 * reads either one alike, and the class alone tells the sides apart.
 */
#pragma once
// A troop or enemy kind: stats, growth per level, price, templates. Initialises new units.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// Troop is a list, and the tutorial's CreateShaman takes its entry 0 and spawns nothing when that
// entry is absent.
#define SIM_CONFIG_FIELDS_TroopStatsDataConfig(F)                                                                   \
  F(byte, index)                                                                                                    \
  F(Race, race) F(Clan, clan) F(Rarity, rarity) F(String, nameTroop) F(Fixed, MoveSpeed) F(Fixed, MaxSpeed)         \
      F(Fixed, Accelation) F(Fixed, RotationSpeed) F(Fixed, MaxForce) F(Fixed, DetectedRange) F(Fixed, AttackRange) \
          F(Fixed, AttackSpeed) F(Fixed, Damage) F(Fixed, PercentDamagePerLevel) F(Fixed, CritChance)               \
              F(Fixed, AmountDmgCrit) F(Fixed, Heath) F(Fixed, PercentHPPerLevel) F(byte, Population) F(i32, Cost)  \
                  F(Fixed, PercentCostDie) F(Fixed, SpawnTime) F(byte, Amount) F(byte, IDDeploy)                    \
                      F(FixedVector3, PosFire) F(AssetRefAttackCompLogicConfig, AttackConfig)                       \
                          F(List<AssetRefEntityPrototype>, Troop) F(AssetRefEntityPrototype, Constructor)
class TroopStatsDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(TroopStatsDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_TroopStatsDataConfig)

  TroopStatsDataConfig() {
    // These two start at one, so a kind that leaves them unset does not multiply by zero where
    // they serve as factors.
    RotationSpeed = Fixed::One();
    MaxForce = Fixed::One();
  }
};

// The player's troop kinds.
class TroopAllyConfig : public TroopStatsDataConfig {
 public:
  SIM_CONFIG(TroopAllyConfig, TroopStatsDataConfig, SIM_NO_FIELDS)
};

// Enemy kinds.
class TroopEnemyConfig : public TroopStatsDataConfig {
 public:
  SIM_CONFIG(TroopEnemyConfig, TroopStatsDataConfig, SIM_NO_FIELDS)
};

// Derives straight from ConfigAsset, so it carries no stats and cannot stand in for a troop kind.
class TroopPosSkillDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(TroopPosSkillDataConfig, ConfigAsset, SIM_NO_FIELDS)
};

}  // namespace Sim
