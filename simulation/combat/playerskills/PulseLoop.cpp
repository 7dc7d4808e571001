/*
 * Drives a strike-and-wait cycle whose whole state sits in the skill's own component: Start arms
 * it, the caller strikes and sets END_SKILL itself, and Wait brings the state back.
 */
#include "simulation/combat/playerskills/PulseLoop.h"

#include "platform/sim/Frame.h"
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim::PulseLoop {

void Start(SkillFieldsInfoComp& skill) {
  skill.ActivationTime = Fixed::Zero();
  skill.TimeInterval = Fixed::Zero();
  skill.AmountTarget = 0;
  skill.StepSkill = StepSkill::ACTIVE_SKILL;
}

bool Wait(Frame& f, SkillFieldsInfoComp& skill, Fixed interval) {
  // The test comes before the addition: with an interval of 1 and ticks of 0.5, two calls add time
  // and the third returns true.
  if (skill.TimeInterval < interval) {
    skill.TimeInterval += f.DeltaTime();
    return false;
  }
  skill.TimeInterval = Fixed::Zero();
  skill.StepSkill = StepSkill::ACTIVE_SKILL;
  return true;
}

std::vector<Hit3D> Overlap(Frame& f, FixedVector3 centre, Fixed radius, int32_t layerMask) {
  return f.Physics().OverlapSphere(centre, radius, layerMask, QueryOptions::HitAll);
}

void StrikeEnemies(Frame& f, const SkillDataConfig& config, EntityHandle skillEntity, EntityHandle giver,
                   std::span<const Hit3D> hits) {
  for (const Hit3D& hit : hits) config.ApplyEffectForEnemy(f, hit.Entity, giver, skillEntity);
}

}  // namespace Sim::PulseLoop
