/*
 * Creates projectile entities, links each to its skill entity and to this config, and removes them
 * again. SpawnAtTarget builds on Spawn and undoes it when there is nothing to aim at.
 */
#include "simulation/combat/projectiles/ProjectileDataConfig.h"

#include "platform/sim/Frame.h"

namespace Sim {

void ProjectileDataConfig::DeactiveProjectile(Frame& f, EntityHandle projectile) const {
  if (f.Has<ProjectileComp>(projectile)) f.Destroy(projectile);
}

EntityHandle ProjectileDataConfig::Spawn(Frame& f, EntityHandle skillEntity) const {
  EntityHandle projectile = f.Create(ProjectileEntityPrototype.Id);
  ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  if (!comp) return EntityHandle::None();
  comp->SkillEntity = skillEntity;
  comp->ProjectileDataRef = AssetRefProjectileDataConfig{Id};
  return projectile;
}

const Transform3D* ProjectileDataConfig::SpawnAtTarget(Frame& f, EntityHandle skillEntity,
                                                       EntityHandle& projectile) const {
  projectile = Spawn(f, skillEntity);
  if (projectile.IsNone()) return nullptr;
  const SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(skillEntity);
  const Transform3D* target = skill ? f.Get<Transform3D>(skill->Target) : nullptr;
  // The out parameter still names the removed projectile here, so callers have to go by the
  // returned pointer and not by the handle.
  if (!target) DeactiveProjectile(f, projectile);
  return target;
}

}  // namespace Sim
