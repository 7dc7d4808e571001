/*
 * Alternates between a pulse of ally effects and a cool-down until the owner is gone.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/skills/buff/BuffSkills.h"
#include "simulation/combat/skills/buff/OwnSideOverlap.h"

namespace Sim {

void UpdateBuffOverlapHaveCoolDownPassiveSkill::UpdateSkill(Frame& f, EntityHandle skillEntity,
                                                            SkillFieldsInfoComp& skill) const {
  if (!f.Exists(skill.Owner)) {
    DeActiveSkill(f, skillEntity, skill);
    return;
  }
  if (skill.StepSkill == StepSkill::END_SKILL) {
    // The tick that ends the wait only switches the step; the pulse follows on the next update.
    if (skill.ActivationTime < ActivationTime) {
      skill.ActivationTime += f.DeltaTime();
    } else {
      skill.ActivationTime = Fixed::Zero();
      skill.StepSkill = StepSkill::ACTIVE_SKILL;
    }
  } else if (skill.StepSkill == StepSkill::ACTIVE_SKILL) {
    Pulse(f, skillEntity, skill);
  }
}

// The owner is on its own layer and inside the sphere, so it counts against AmountTarget too.
void UpdateBuffOverlapHaveCoolDownPassiveSkill::Pulse(Frame& f, EntityHandle skillEntity,
                                                      SkillFieldsInfoComp& skill) const {
  std::optional<std::vector<Hit3D>> hits = OwnSideOverlap::Around(f, skill.Owner, Radius);
  if (!hits) return;
  // Without AutoReset an empty sphere leaves the step at ACTIVE_SKILL, so the query runs again
  // next tick; with it, the full cool-down comes first.
  if (hits->empty()) {
    if (AutoReset) skill.StepSkill = StepSkill::END_SKILL;
    return;
  }
  // AmountTarget 0 means no limit; 3 with five hits takes the first three in query order.
  for (size_t i = 0; i < hits->size() && (AmountTarget == 0 || i < AmountTarget); ++i)
    ApplyEffectForAlly(f, (*hits)[i].Entity, skill.Owner, skillEntity);
  skill.StepSkill = StepSkill::END_SKILL;
}

}  // namespace Sim
