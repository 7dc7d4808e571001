/*
 * Runs a storm on the PulseLoop states: an update at ACTIVE_SKILL throws a burst of bolts and
 * moves to END_SKILL, and the following updates wait out the interval. Each bolt picks its own
 * point and strikes whatever lies around it, and CoolDown is called in every update, whatever the
 * state.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/combat/playerskills/PulseLoop.h"
#include "simulation/schema/Constant.h"

namespace Sim {

void ThunderstormPlayerSkill::ActiveSkill(Frame&, EntityHandle, SkillFieldsInfoComp& skill) const {
  PulseLoop::Start(skill);
}

void ThunderstormPlayerSkill::UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (skill.StepSkill == StepSkill::END_SKILL) {
    PulseLoop::Wait(f, skill, TimeInterVal);
  } else if (skill.StepSkill == StepSkill::ACTIVE_SKILL) {
    for (int bolt = 0; bolt < AmountTarget; ++bolt) StrikeBolt(f, skillEntity, skill);
    skill.StepSkill = StepSkill::END_SKILL;
  }
  skill.CoolDown(f, skillEntity, ActivationTime);
}

void ThunderstormPlayerSkill::StrikeBolt(Frame& f, EntityHandle skillEntity, const SkillFieldsInfoComp& skill) const {
  const Transform3D* transform = f.Get<Transform3D>(skillEntity);
  if (!transform) return;
  // The order of the draws, x and then z, is part of the result: swapping or skipping one changes
  // which numbers later callers of this generator receive.
  Fixed rx = f.RNG().Next(-RadiusOutner, RadiusOutner);
  Fixed rz = f.RNG().Next(-RadiusOutner, RadiusOutner);
  FixedVector3 strike{transform->Position.X + rx, transform->Position.Y, transform->Position.Z + rz};
  // Without a hit record the bolt has still used up its draws.
  if (!f.Has<SkillTrackingHitComp>(skillEntity)) return;
  std::vector<Hit3D> hits = PulseLoop::Overlap(f, strike, RadiusInner, Constant::LayerEnemy);
  PulseLoop::StrikeEnemies(f, *this, skillEntity, skill.Owner, hits);
  f.Get<SkillTrackingHitComp>(skillEntity)->OnPosion(strike);
}

}  // namespace Sim
