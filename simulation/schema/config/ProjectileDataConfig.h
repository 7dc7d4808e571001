#pragma once
// Projectile configs and the skills that launch them.
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/SkillDataConfig.h"

namespace Sim {

// ProjectileEntityPrototype: the projectile's template; ActivationTime: its life limit in seconds.
#define SIM_CONFIG_FIELDS_ProjectileDataConfig(F) F(AssetRefEntityPrototype, ProjectileEntityPrototype) F(Fixed, ActivationTime)
class ProjectileDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(ProjectileDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_ProjectileDataConfig)

  // Creates and places the projectile(s) of a freshly activated skill entity.
  virtual void SetupProjectile(Frame&, EntityHandle /*skillEntity*/) const {}
  // One tick of flight.
  virtual void UpdateProjectile(Frame&, EntityHandle /*projectile*/, ProjectileComp& /*comp*/) const {}
  virtual void DeactiveProjectile(Frame&, EntityHandle /*projectile*/) const {}
};

// A ballistic arc tested by a forward ray.
#define SIM_CONFIG_FIELDS_ProjectileRaycastDataConfig(F) \
  F(Fixed, H) F(Fixed, Gravity) F(Fixed, DistanceRayCast) F(Fixed, Resolution) F(Fixed, Height)
class ProjectileRaycastDataConfig : public ProjectileDataConfig {
 public:
  SIM_CONFIG(ProjectileRaycastDataConfig, ProjectileDataConfig, SIM_CONFIG_FIELDS_ProjectileRaycastDataConfig)
};

class SimpleProjectileRaycast : public ProjectileRaycastDataConfig {
 public:
  SIM_CONFIG(SimpleProjectileRaycast, ProjectileRaycastDataConfig, SIM_NO_FIELDS)
};

// An exploding arc.
class ProjectileOverlapDataConfig : public ProjectileRaycastDataConfig {
 public:
  SIM_CONFIG(ProjectileOverlapDataConfig, ProjectileRaycastDataConfig, SIM_NO_FIELDS)
};

class SimpleProjectileOverlapDataConfig : public ProjectileOverlapDataConfig {
 public:
  SIM_CONFIG(SimpleProjectileOverlapDataConfig, ProjectileOverlapDataConfig, SIM_NO_FIELDS)
};

// A homing projectile.
class ProjectileFollow : public ProjectileDataConfig {
 public:
  SIM_CONFIG(ProjectileFollow, ProjectileDataConfig, SIM_NO_FIELDS)
};

class SimpleProjectileFollow : public ProjectileFollow {
 public:
  SIM_CONFIG(SimpleProjectileFollow, ProjectileFollow, SIM_NO_FIELDS)
};

class FakeProjectileConfig : public ConfigAsset {
 public:
  SIM_CONFIG(FakeProjectileConfig, ConfigAsset, SIM_NO_FIELDS)
};

// A skill that launches BulletData.
#define SIM_CONFIG_FIELDS_ProjectileSkillConfig(F) F(AssetRefProjectileDataConfig, BulletData)
class ProjectileSkillConfig : public SkillDataConfig {
 public:
  SIM_CONFIG(ProjectileSkillConfig, SkillDataConfig, SIM_CONFIG_FIELDS_ProjectileSkillConfig)
};

class SimpleProjectileSkill : public ProjectileSkillConfig {
 public:
  SIM_CONFIG(SimpleProjectileSkill, ProjectileSkillConfig, SIM_NO_FIELDS)
};

}  // namespace Sim
