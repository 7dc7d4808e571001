#include "platform/sim/Frame.h"
#include "simulation/combat/skills/recast/Recast.h"
#include "simulation/combat/skills/recast/RecastSkills.h"
#include "simulation/schema/Signals.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

void IncreaseTriggerSkill::ActiveSkill(Frame&, EntityHandle, SkillFieldsInfoComp& skill) const {
  Recast::Arm(skill, Trigger);
}

void IncreaseTriggerSkill::UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  Recast::Update(*this, f, skillEntity, skill, false);
}

// The chance per star is drawn and the owner's star read, as the battle's sequence of random
// numbers expects; the re-casts do not depend on them.
void PercentIncreaseTriggerSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  IncreaseTriggerSkill::ActiveSkill(f, skillEntity, skill);
  f.RNG().Next();
}

// Casts Skill AmountTarget times at once; the entity has nothing left to do and does not stay.
void ImmotalSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  SkillDataConfig::ActiveSkill(f, skillEntity, skill);
  if (const SkillDataConfig* cast = f.FindAsset(Skill)) {
    for (int i = 0; i < AmountTarget; ++i)
      GameSignals::OnAttackCompCastSkill(f, skill.Owner, *cast, skill.Target, Fixed::Zero(), true, PassiveType::SPAWN);
  }
  DeActiveSkill(f, skillEntity, skill);
}

}  // namespace Sim
