/*
 * Follows the handles from projectile to skill entity to skill config and gives up at the first
 * missing link, so a returned context has a non-null Skill.
 */
#include "simulation/combat/projectiles/ShotContext.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim {

std::optional<ShotContext> ShotContext::Of(Frame& f, EntityHandle projectile) {
  const ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  if (!comp) return std::nullopt;
  const SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(comp->SkillEntity);
  if (!skill) return std::nullopt;
  const SkillDataConfig* config = f.FindAsset(skill->SkillDataRef);
  if (!config) return std::nullopt;
  // Owner is copied as stored, without testing that it still exists.
  return ShotContext{comp->SkillEntity, skill->Owner, config};
}

}  // namespace Sim
