#include "simulation/schema/config/ProjectileDataConfig.h"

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

}  // namespace Sim
