/*
 * Looks up each projectile's config and skill entity, then removes, updates or leaves the
 * projectile.
 */
#include "simulation/combat/projectiles/ProjectileUpdate.h"

#include "platform/sim/Frame.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "simulation/schema/CombatComponents.h"

namespace Sim {

void UpdateProjectiles(Frame& f) {
  for (auto [projectile, comp] : f.Filter<ProjectileComp>()) {
    const ProjectileDataConfig* config = f.FindAsset(comp->ProjectileDataRef);
    // Both update and removal go through the config, so without one the projectile is left alone.
    if (!config) continue;
    const SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(comp->SkillEntity);
    if (!skill || !f.Exists(skill->Owner)) {
      config->DeactiveProjectile(f, projectile);
      continue;
    }
    // While the step is NONE the projectile waits in place.
    if (skill->StepSkill != StepSkill::NONE) config->UpdateProjectile(f, projectile, *comp);
  }
}

}  // namespace Sim
