#include "platform/sim/Frame.h"
#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/combat/playerskills/PulseLoop.h"
#include "simulation/schema/Constant.h"

namespace Sim {

void HellFlamePlayerSkill::ActiveSkill(Frame&, EntityHandle, SkillFieldsInfoComp& skill) const {
  PulseLoop::Start(skill);
}

void HellFlamePlayerSkill::UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (skill.AmountTarget >= AmountTarget) {
    DeActiveSkill(f, skillEntity, skill);
    return;
  }
  Transform3D* transform = f.Get<Transform3D>(skillEntity);
  if (skill.StepSkill == StepSkill::END_SKILL) {
    // The flame marches along z between its pulses.
    if (PulseLoop::Wait(f, skill, TimeInterVal) && transform) transform->Position.Z += ExtraRangeStrange;
  } else if (skill.StepSkill == StepSkill::ACTIVE_SKILL) {
    if (transform) {
      std::vector<Hit3D> hits = PulseLoop::Overlap(f, transform->Position, Radius, Constant::LayerEnemy);
      PulseLoop::StrikeEnemies(f, *this, skillEntity, skill.Owner, hits);
    }
    skill.StepSkill = StepSkill::END_SKILL;
    ++skill.AmountTarget;  // the pulse counter, also the front end's cue for the pulse sound
  }
}

}  // namespace Sim
