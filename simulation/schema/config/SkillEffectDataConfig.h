#pragma once
// The effect entries a skill carries; effect configs read them without knowing the skill.
#include "simulation/schema/Enums.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// One effect entry inside a skill: which effect, its view kind, duration, value and period.
#define SIM_FIELDS_SkillEffectDataConfig(F) \
  F(AttrEffectType, type)                   \
  F(FrontFxType, fxType)                    \
  F(Fixed, expireTime) F(Fixed, amount) F(Fixed, Interval) F(EffectUpgradeType, upgradeType) F(Bool, IsInterval)
struct SkillEffectDataConfig {
  SIM_VALUE_RECORD(SkillEffectDataConfig, SIM_FIELDS_SkillEffectDataConfig)
};

// One star level's effect list.
#define SIM_FIELDS_SkillEffectDataConfigByLEVEL(F) F(List<SkillEffectDataConfig>, EffectByIndex)
struct SkillEffectDataConfigByLEVEL {
  SIM_VALUE_RECORD(SkillEffectDataConfigByLEVEL, SIM_FIELDS_SkillEffectDataConfigByLEVEL)
};

}  // namespace Sim
