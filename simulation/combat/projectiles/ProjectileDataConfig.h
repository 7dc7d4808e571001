#pragma once
// Projectile configs and the skills that launch them. A projectile belongs to the skill entity
// that launched it: the skill entity knows the shooter, the target, the launch point, the layers
// it may hit and the skill whose effects a hit applies.
#include <functional>

#include "platform/sim/Transform3D.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim {

// ProjectileEntityPrototype: the projectile's template; ActivationTime: its life limit in seconds.
#define SIM_CONFIG_FIELDS_ProjectileDataConfig(F) \
  F(AssetRefEntityPrototype, ProjectileEntityPrototype) F(Fixed, ActivationTime)
class ProjectileDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(ProjectileDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_ProjectileDataConfig)

  // Creates and places the projectile(s) of a freshly activated skill entity.
  virtual void SetupProjectile(Frame&, EntityHandle /*skillEntity*/) const {}
  // One tick of flight.
  virtual void UpdateProjectile(Frame&, EntityHandle /*projectile*/, ProjectileComp& /*comp*/) const {}
  // Removes the projectile (an entity without ProjectileComp is left alone).
  void DeactiveProjectile(Frame& f, EntityHandle projectile) const;

 protected:
  // A projectile from the template, bound to the skill entity and this config; none when the
  // template makes no ProjectileComp (the entity then stays as created).
  EntityHandle Spawn(Frame& f, EntityHandle skillEntity) const;
  // Spawn for a shot at the skill entity's target: answers the target's transform, or none when
  // no projectile was made or the skill entity or its target's transform is missing (the new
  // projectile is then removed).
  const Transform3D* SpawnAtTarget(Frame& f, EntityHandle skillEntity, EntityHandle& projectile) const;
};

// A ballistic arc from the launch point to a predicted aim point, testing a ray of DistanceRayCast
// ahead of it every tick; removed at or below the world height Height.
#define SIM_CONFIG_FIELDS_ProjectileRaycastDataConfig(F) \
  F(Fixed, H) F(Fixed, Gravity) F(Fixed, DistanceRayCast) F(Fixed, Resolution) F(Fixed, Height)
class ProjectileRaycastDataConfig : public ProjectileDataConfig {
 public:
  SIM_CONFIG(ProjectileRaycastDataConfig, ProjectileDataConfig, SIM_CONFIG_FIELDS_ProjectileRaycastDataConfig)

  void SetupProjectile(Frame& f, EntityHandle skillEntity) const override;
  void UpdateProjectile(Frame& f, EntityHandle projectile, ProjectileComp& comp) const override;
  // A hit on a unit: the skill's enemy effects from the shooter.
  virtual void ApplyEffect(Frame& f, EntityHandle projectile, EntityHandle target) const;
};

class SimpleProjectileRaycast : public ProjectileRaycastDataConfig {
 public:
  SIM_CONFIG(SimpleProjectileRaycast, ProjectileRaycastDataConfig, SIM_NO_FIELDS)
};

// A hit applies the effects that the shooter's star selects from the skill's upgrade table.
class ProjectileEffectRaycast : public ProjectileRaycastDataConfig {
 public:
  SIM_CONFIG(ProjectileEffectRaycast, ProjectileRaycastDataConfig, SIM_NO_FIELDS)

  void ApplyEffect(Frame& f, EntityHandle projectile, EntityHandle target) const override;
};

// The same arc without turning, exploding in RadiusExplode when something on the target layers
// is within Radius or it falls to Height; the blast pushes with Force at its centre.
#define SIM_CONFIG_FIELDS_ProjectileOverlapDataConfig(F) F(Fixed, RadiusExplode) F(Fixed, Radius) F(Fixed, Force)
class ProjectileOverlapDataConfig : public ProjectileRaycastDataConfig {
 public:
  SIM_CONFIG(ProjectileOverlapDataConfig, ProjectileRaycastDataConfig, SIM_CONFIG_FIELDS_ProjectileOverlapDataConfig)

  void SetupProjectile(Frame& f, EntityHandle skillEntity) const override;
  void UpdateProjectile(Frame& f, EntityHandle projectile, ProjectileComp& comp) const override;
  // The blast on one taker; `time` is the taker's index in the blast's hits.
  virtual void OnHit(Frame& f, EntityHandle projectile, EntityHandle skill, EntityHandle taker, int time) const;

  void DamageArea(Frame& f, EntityHandle projectile) const;
  Fixed CalculateForce(FixedVector3 projectile, FixedVector3 target) const;

 protected:
  // Aims the projectile at `aim` from the shooter, and starts the skill's step.
  static void LaunchFromOwner(Frame& f, EntityHandle projectile, FixedVector3 aim);
  // The follow-up skill at the blast point, once per explosion (on its first hit).
  static void CastFollowUp(Frame& f, EntityHandle projectile, AssetRefSkillDataConfig followUp, int time);
};

class SimpleProjectileOverlapDataConfig : public ProjectileOverlapDataConfig {
 public:
  SIM_CONFIG(SimpleProjectileOverlapDataConfig, ProjectileOverlapDataConfig, SIM_NO_FIELDS)
};

// The explosion also casts SkillAfterOnHit at the blast point.
#define SIM_CONFIG_FIELDS_ProjectileOverlapEffect(F) F(AssetRefSkillDataConfig, SkillAfterOnHit)
class ProjectileOverlapEffect : public ProjectileOverlapDataConfig {
 public:
  SIM_CONFIG(ProjectileOverlapEffect, ProjectileOverlapDataConfig, SIM_CONFIG_FIELDS_ProjectileOverlapEffect)

  void OnHit(Frame& f, EntityHandle projectile, EntityHandle skill, EntityHandle taker, int time) const override;
};

// A volley of Amount projectiles aimed Angle apart along world x, with the follow-up skill.
#define SIM_CONFIG_FIELDS_ProjectileOverlapWithAngle(F) \
  F(Fixed, Angle) F(byte, Amount) F(AssetRefSkillDataConfig, SkillAfterOnHit)
class ProjectileOverlapWithAngle : public ProjectileOverlapDataConfig {
 public:
  SIM_CONFIG(ProjectileOverlapWithAngle, ProjectileOverlapDataConfig, SIM_CONFIG_FIELDS_ProjectileOverlapWithAngle)

  void SetupProjectile(Frame& f, EntityHandle skillEntity) const override;
  void OnHit(Frame& f, EntityHandle projectile, EntityHandle skill, EntityHandle taker, int time) const override;
};

// Chases its target at Speed, turning RotationSpeed turns per second, and hits when the squared
// distance is at most DistanceHit.
#define SIM_CONFIG_FIELDS_ProjectileFollow(F) F(Fixed, Speed) F(Fixed, DistanceHit) F(Fixed, RotationSpeed)
class ProjectileFollow : public ProjectileDataConfig {
 public:
  SIM_CONFIG(ProjectileFollow, ProjectileDataConfig, SIM_CONFIG_FIELDS_ProjectileFollow)

  void SetupProjectile(Frame& f, EntityHandle skillEntity) const override;
  void UpdateProjectile(Frame& f, EntityHandle projectile, ProjectileComp& comp) const override;
  // The projectile reached the taker.
  virtual void ApplyEffect(Frame& f, EntityHandle taker, EntityHandle projectile) const;
};

class SimpleProjectileFollow : public ProjectileFollow {
 public:
  SIM_CONFIG(SimpleProjectileFollow, ProjectileFollow, SIM_NO_FIELDS)
};

// Chains from target to target within Radius, up to TimeBound times; every target after the
// first gets EffectAfterBound.
#define SIM_CONFIG_FIELDS_ProjectileOverlapFollow(F) \
  F(SkillEffectDataConfig, EffectAfterBound) F(Fixed, Radius) F(byte, TimeBound)
class ProjectileOverlapFollow : public ProjectileFollow {
 public:
  SIM_CONFIG(ProjectileOverlapFollow, ProjectileFollow, SIM_CONFIG_FIELDS_ProjectileOverlapFollow)

  void ApplyEffect(Frame& f, EntityHandle taker, EntityHandle projectile) const override;

 private:
  void JumpToNextTarget(Frame& f, EntityHandle projectile, SkillFieldsInfoComp& skill) const;
};

class FakeProjectileConfig : public ConfigAsset {
 public:
  SIM_CONFIG(FakeProjectileConfig, ConfigAsset, SIM_NO_FIELDS)
};

// A skill that launches BulletData when it is activated and lives ActivationTime seconds.
#define SIM_CONFIG_FIELDS_ProjectileSkillConfig(F) F(AssetRefProjectileDataConfig, BulletData)
class ProjectileSkillConfig : public SkillDataConfig {
 public:
  SIM_CONFIG(ProjectileSkillConfig, SkillDataConfig, SIM_CONFIG_FIELDS_ProjectileSkillConfig)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  void UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
};

class SimpleProjectileSkill : public ProjectileSkillConfig {
 public:
  SIM_CONFIG(SimpleProjectileSkill, ProjectileSkillConfig, SIM_NO_FIELDS)
};

// Launches the projectile of the shooter's star: BulletPassiveDatas[Star - 1], BulletData at star 0.
#define SIM_CONFIG_FIELDS_ProjectileSkillPassiveConfig(F) F(List<AssetRefProjectileDataConfig>, BulletPassiveDatas)
class ProjectileSkillPassiveConfig : public ProjectileSkillConfig {
 public:
  SIM_CONFIG(ProjectileSkillPassiveConfig, ProjectileSkillConfig, SIM_CONFIG_FIELDS_ProjectileSkillPassiveConfig)

  void ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const override;
  // The projectile for a star; stars beyond the table use its last entry.
  AssetRefProjectileDataConfig BulletForStar(byte star) const;
};

}  // namespace Sim
