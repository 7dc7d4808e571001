/*
 * Launches ray-cast projectiles, flies them and passes on their hits. Setup spawns the projectile,
 * stores its fire and aim points and puts it at the shooter. Each update casts the ray before the
 * path step, so the ray covers ground from the place the projectile is about to leave. The effect
 * methods keep no shot data: they look up skill and shooter through ShotContext at the moment of
 * the hit.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "simulation/combat/projectiles/ShotContext.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

namespace {

// A moving target is led by half its current speed along its facing.
FixedVector3 AimPoint(Frame& f, EntityHandle target, const Transform3D& transform) {
  // A target moving at speed 4 is aimed at 2 units ahead of it; one that stands still or has no
  // MoveComp is aimed at where it is.
  const MoveComp* move = f.Get<MoveComp>(target);
  if (move && move->IsMoving) return transform.Position + transform.Forward() * move->CurSpeed.Half();
  return transform.Position;
}

}  // namespace

void ProjectileRaycastDataConfig::SetupProjectile(Frame& f, EntityHandle skillEntity) const {
  EntityHandle projectile;
  // Fills in the projectile handle; on null the handle must not be used, so setup stops here.
  const Transform3D* target = SpawnAtTarget(f, skillEntity, projectile);
  if (!target) return;
  const SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(skillEntity);
  ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  comp->FirePos = skill->FirePos;
  comp->TargetPos = AimPoint(f, skill->Target, *target);
  // The first path step moves it from the shooter onto the arc.
  const Transform3D* owner = f.Get<Transform3D>(skill->Owner);
  Transform3D* transform = f.Get<Transform3D>(projectile);
  if (owner && transform) transform->Position = owner->Position;
}

// The ray starts where the previous tick left the projectile, along its previous direction.
void ProjectileRaycastDataConfig::UpdateProjectile(Frame& f, EntityHandle projectile, ProjectileComp&) const {
  ProjectileComp::RayCast(f, projectile, DistanceRayCast, this);
  // Looked up after the ray cast: if the cast left the projectile without a transform, the path
  // step and height test are skipped.
  if (Transform3D* transform = f.Get<Transform3D>(projectile)) {
    f.Get<ProjectileComp>(projectile)->DrawPath(f, H, Gravity, Resolution, *transform);
    if (transform->Position.Y <= Height) DeactiveProjectile(f, projectile);
  }
  ProjectileComp::CoolDown(f, projectile, ActivationTime);
}

void ProjectileRaycastDataConfig::ApplyEffect(Frame& f, EntityHandle projectile, EntityHandle target) const {
  if (std::optional<ShotContext> shot = ShotContext::Of(f, projectile))
    shot->Skill->ApplyEffectForEnemy(f, target, shot->Owner, shot->SkillEntity);
}

void ProjectileEffectRaycast::ApplyEffect(Frame& f, EntityHandle projectile, EntityHandle target) const {
  // The effect list is picked by the shooter's star, since the shooter is the giver.
  if (std::optional<ShotContext> shot = ShotContext::Of(f, projectile))
    shot->Skill->ApplyEffectUpgrade(f, target, shot->Owner, shot->SkillEntity);
}

}  // namespace Sim
