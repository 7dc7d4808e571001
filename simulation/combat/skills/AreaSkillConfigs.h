#pragma once
// The members of the area-strike family beyond the head, and the skills outside it that strike
// once at activation.
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim {

#define SIM_CONFIG_FIELDS_DamageOverlapChainSkill(F) F(Fixed, IntervalChain)
class DamageOverlapChainSkill : public DamageOverlapActiveSkill {
 public:
  SIM_CONFIG(DamageOverlapChainSkill, DamageOverlapActiveSkill, SIM_CONFIG_FIELDS_DamageOverlapChainSkill)
  DamageOverlapChainSkill() { IntervalChain = Fixed::FromRaw(6553); }
  void UpdateActiveTime(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
};

// ArmorBelow: health ratio per star at or below which the owner explodes; Damage is carried, not read.
#define SIM_CONFIG_FIELDS_LowArmorExplodeSkill(F) F(List<Fixed>, ArmorBelow) F(List<Fixed>, Damage)
class LowArmorExplodeSkill : public DamageOverlapActiveSkill {
 public:
  SIM_CONFIG(LowArmorExplodeSkill, DamageOverlapActiveSkill, SIM_CONFIG_FIELDS_LowArmorExplodeSkill)
  void ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
};

#define SIM_CONFIG_FIELDS_AreaRadius(F) F(Fixed, Radius)
class PercentActiveOverlapSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(PercentActiveOverlapSkill, SkillDataConfig, SIM_CONFIG_FIELDS_AreaRadius)
  void ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
};

class MeleeOverlapPercentDmgPassiveSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(MeleeOverlapPercentDmgPassiveSkill, SkillDataConfig, SIM_CONFIG_FIELDS_AreaRadius)
  void ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
};

// Extends: half sizes of the box; SkillPosition: its offset from the cast position, in world axes.
#define SIM_CONFIG_FIELDS_PierceLanceSkill(F) F(FixedVector3, Extends) F(FixedVector3, SkillPosition)
class PierceLanceSkill : public SkillDataConfig {
 public:
  SIM_CONFIG(PierceLanceSkill, SkillDataConfig, SIM_CONFIG_FIELDS_PierceLanceSkill)
  void ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const override;
};

// The concrete skill classes of this family declared here, for the content loader: X(Class).
#define SIM_AREA_SKILL_CLASSES(X) \
  X(DamageOverlapChainSkill)      \
  X(LowArmorExplodeSkill) X(PercentActiveOverlapSkill) X(MeleeOverlapPercentDmgPassiveSkill) X(PierceLanceSkill)

}  // namespace Sim
