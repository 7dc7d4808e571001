/*
 * A shared check of the owner's attack counter decides whether the virtual ActiveAtMaxCounAttack
 * runs. The overrides clear the counter to begin a new round; two of them end the skill in the
 * same call, while the re-cast kind stays and works through UpdateSkill.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/skills/buff/OwnSideOverlap.h"
#include "simulation/combat/skills/recast/Recast.h"
#include "simulation/combat/skills/recast/RecastSkills.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

// Acts only at every MaxCountAttack-th attack; otherwise the skill vanishes at once.
void MaxCountAttackSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  SkillDataConfig::ActiveSkill(f, skillEntity, skill);
  AttackComp* attack = f.Get<AttackComp>(skill.Owner);
  // With a limit of 3, a count of 2 ends the skill, while 3 or a count already past it acts.
  if (attack && attack->CountAttack >= MaxCountAttack)
    ActiveAtMaxCounAttack(f, *attack, skill, skillEntity);
  else
    DeActiveSkill(f, skillEntity, skill);
}

// Neither clears the counter nor ends the skill: an override has to do both, or arm the skill for
// later ticks.
void MaxCountAttackSkill::ActiveAtMaxCounAttack(Frame&, AttackComp&, SkillFieldsInfoComp&, EntityHandle) const {}

void EffectToTargetAtmaxCountAttack::ActiveAtMaxCounAttack(Frame& f, AttackComp&, SkillFieldsInfoComp& skill,
                                                           EntityHandle skillEntity) const {
  ApplyEffectForEnemy(f, skill.Target, skill.Owner, skillEntity);
  // The effects may have ended the owner: look its counter up again.
  if (AttackComp* attack = f.Get<AttackComp>(skill.Owner)) attack->CountAttack = 0;
  DeActiveSkill(f, skillEntity, skill);
}

void HealingAngleKill::ActiveAtMaxCounAttack(Frame& f, AttackComp& attack, SkillFieldsInfoComp& skill,
                                             EntityHandle skillEntity) const {
  std::optional<std::vector<Hit3D>> hits = OwnSideOverlap::Around(f, skill.Owner, attack.attack.AttackRange);
  // An owner without a transform ends the skill with its counters untouched.
  if (!hits) {
    DeActiveSkill(f, skillEntity, skill);
    return;
  }
  EntityHandle weakest = EntityHandle::None();
  Fixed lowest;
  for (const Hit3D& hit : *hits) {
    if (hit.Entity == skill.Owner) continue;
    const HealthComp* health = f.Get<HealthComp>(hit.Entity);
    // The first unit with health is taken whatever its value, so `lowest` is set before it is
    // compared. Absolute health counts, and ties keep the earlier hit: 40, 25, 25 picks the
    // second.
    if (health && (weakest.IsNone() || health->HealthValue < lowest)) {
      weakest = hit.Entity;
      lowest = health->HealthValue;
    }
  }
  if (!weakest.IsNone()) ApplyEffectForAlly(f, weakest, skill.Owner, skillEntity);
  // Both counters are cleared even when nobody was found to heal.
  if (AttackComp* owner = f.Get<AttackComp>(skill.Owner)) {
    owner->CountAttack = 0;
    owner->CountPassive = 0;
  }
  DeActiveSkill(f, skillEntity, skill);
}

void IncreaseTriggetAtMaxCountAttack::ActiveAtMaxCounAttack(Frame&, AttackComp& attack, SkillFieldsInfoComp& skill,
                                                            EntityHandle) const {
  Recast::Arm(skill, Trigger);
  // Cleared on arming, so attacks made during the re-casts already count towards the next round.
  attack.CountAttack = 0;
}

void IncreaseTriggetAtMaxCountAttack::UpdateSkill(Frame& f, EntityHandle skillEntity,
                                                  SkillFieldsInfoComp& skill) const {
  Recast::Update(*this, f, skillEntity, skill, true);
}

}  // namespace Sim
