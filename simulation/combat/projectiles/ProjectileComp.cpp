/*
 * Moves projectiles along their arcs, tests the ray ahead of them and ends them when their time is
 * up. The path functions write the transform they are given and advance a step counter kept on the
 * skill entity, not on the projectile. Launch data is not stored but worked out again at each
 * step, so changing FirePos or TargetPos in flight bends the remaining path.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/projectiles/BallisticArc.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

namespace {

// One path step: the point of the arc that the skill entity's step counter samples. The arc
// starts at the skill entity's fire position; the launch data comes from the projectile's ends.
void StepAlongArc(Frame& f, const ProjectileComp& comp, Fixed H, Fixed Gravity, Fixed Resolution,
                  Transform3D& transform, bool turn) {
  SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(comp.SkillEntity);
  if (!skill) return;
  LaunchData launch = comp.CalculateLaunchData(f, H, Gravity);
  Fixed t = BallisticArc::SampleTime(skill->CurResolution, Resolution, launch.timeToTarget);
  FixedVector3 point = BallisticArc::PointAt(skill->FirePos, launch, Gravity, t);
  // The turn has to come before the move: the position still holds the previous point, so the
  // projectile faces along the stretch it is about to cover.
  if (turn) transform.LookAt(point);
  transform.Position = point;
  // The counter advances by one per call, not by elapsed time, so Resolution sets how many calls a
  // flight takes.
  skill->CurResolution += Fixed::One();
}

}  // namespace

LaunchData ProjectileComp::CalculateLaunchData(Frame&, Fixed H, Fixed Gravity) const {
  return BallisticArc::CalculateLaunchData(FirePos, TargetPos, H, Gravity);
}

void ProjectileComp::DrawPath(Frame& f, Fixed H, Fixed Gravity, Fixed Resolution, Transform3D& transform) const {
  StepAlongArc(f, *this, H, Gravity, Resolution, transform, true);
}

void ProjectileComp::DrawPathNoRotate(Frame& f, Fixed H, Fixed Gravity, Fixed Resolution,
                                      Transform3D& transform) const {
  StepAlongArc(f, *this, H, Gravity, Resolution, transform, false);
}

void ProjectileComp::RayCast(Frame& f, EntityHandle projectile, Fixed DistanceRayCast,
                             const ProjectileRaycastDataConfig* onHit) {
  const Transform3D* transform = f.Get<Transform3D>(projectile);
  const ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  if (!transform || !comp) return;
  SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(comp->SkillEntity);
  if (!skill) return;
  std::optional<Hit3D> hit =
      f.Physics().Raycast(transform->Position, transform->Forward(), DistanceRayCast, skill->Layer,
                          QueryOptions::HitAll | QueryOptions::ComputeDetailedInfo);
  if (!hit) return;
  // Something without HealthComp leaves the skill's target alone and receives no effects, but it
  // still stops the projectile further down.
  if (f.Has<HealthComp>(hit->Entity)) {
    skill->Target = hit->Entity;
    if (onHit) onHit->ApplyEffect(f, projectile, hit->Entity);
  }
  // The hit's effects may have destroyed the projectile already.
  comp = f.Get<ProjectileComp>(projectile);
  if (!comp) return;
  if (const ProjectileDataConfig* config = f.FindAsset(comp->ProjectileDataRef))
    config->DeactiveProjectile(f, projectile);
}

void ProjectileComp::CoolDown(Frame& f, EntityHandle projectile, Fixed TimeCoolDown) {
  ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  if (!comp) return;
  // The limit is tested before time is added, so a limit of 0 destroys the projectile on the first
  // call.
  if (comp->ActiveTime < TimeCoolDown)
    comp->ActiveTime += f.DeltaTime();
  else
    f.Destroy(projectile);
}

}  // namespace Sim
