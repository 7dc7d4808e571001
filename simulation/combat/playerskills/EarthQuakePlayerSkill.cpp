/*
 * Shakes the area around the skill entity in pulses, sorting what it hits into walls, allies and
 * others, each with its own effect. ActiveSkill starts the pulse loop; UpdateSkill then runs a
 * strike in ACTIVE_SKILL and a wait in END_SKILL, which here marks the pause between pulses and
 * not the end of the skill.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/combat/playerskills/PulseLoop.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

void EarthQuakePlayerSkill::ActiveSkill(Frame&, EntityHandle, SkillFieldsInfoComp& skill) const {
  PulseLoop::Start(skill);
}

void EarthQuakePlayerSkill::UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  skill.CoolDown(f, skillEntity, ActivationTime);
  // CoolDown can destroy the skill entity, and the skill reference must not be used once it is
  // gone.
  if (!f.Exists(skillEntity)) return;
  if (skill.StepSkill == StepSkill::END_SKILL) {
    PulseLoop::Wait(f, skill, TimeInterVal);
  } else if (skill.StepSkill == StepSkill::ACTIVE_SKILL) {
    ++skill.AmountTarget;  // the front end plays a shock when it changes
    Shake(f, skillEntity, skill.Owner);
    skill.StepSkill = StepSkill::END_SKILL;
  }
}

void EarthQuakePlayerSkill::Shake(Frame& f, EntityHandle skillEntity, EntityHandle giver) const {
  const Transform3D* transform = f.Get<Transform3D>(skillEntity);
  if (!transform) return;
  const int32_t mask = Constant::LayerAlly | Constant::LayerEnemy | Constant::LayerEnemyConstruct;
  for (const Hit3D& hit : PulseLoop::Overlap(f, transform->Position, Radius, mask)) {
    // Walls are tested first, so one that also has health gets EffectForWall whatever its team; a
    // hit with neither component is ignored.
    if (f.Has<WallBaseComp>(hit.Entity)) {
      ApplyEffectByConfig(f, hit.Entity, giver, skillEntity, EffectForWall);
    } else if (const HealthComp* health = f.Get<HealthComp>(hit.Entity)) {
      if (health->TeamID == TeamID::ALLY)
        ApplyEffectByConfig(f, hit.Entity, giver, skillEntity, EffectForAlly);
      else
        ApplyEffectForEnemy(f, hit.Entity, giver, skillEntity);
    }
  }
}

}  // namespace Sim
