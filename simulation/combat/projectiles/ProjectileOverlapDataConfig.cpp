/*
 * Flies shots that explode. Setup places a projectile at the shooter, stores the aim point and
 * marks the skill active; each update then tests for an explosion at the current position before
 * moving on to the next point of the arc. An explosion passes its takers one by one to the virtual
 * OnHit, which applies effects and then a push, and two of the configs add a follow-up cast. The
 * projectile is removed only after the last taker, because OnHit reads its transform and shot
 * context.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/projectiles/BlastPush.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "simulation/combat/projectiles/ShotContext.h"
#include "simulation/combat/projectiles/VolleyAim.h"
#include "simulation/schema/Signals.h"

namespace Sim {

void ProjectileOverlapDataConfig::LaunchFromOwner(Frame& f, EntityHandle projectile, FixedVector3 aim) {
  ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  // Neither lookup is tested, so the projectile must have its ProjectileComp and a living skill
  // entity. A transform returned by SpawnAtTarget proves both.
  SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(comp->SkillEntity);
  comp->TargetPos = aim;
  // The launch speed comes from the shooter's position, while the path starts at the skill
  // entity's fire point: the arc is shifted by the fire offset.
  if (const Transform3D* owner = f.Get<Transform3D>(skill->Owner)) {
    comp->FirePos = owner->Position;
    if (Transform3D* transform = f.Get<Transform3D>(projectile)) transform->Position = owner->Position;
  }
  skill->StepSkill = StepSkill::ACTIVE_SKILL;
}

void ProjectileOverlapDataConfig::SetupProjectile(Frame& f, EntityHandle skillEntity) const {
  EntityHandle projectile;
  if (const Transform3D* target = SpawnAtTarget(f, skillEntity, projectile))
    LaunchFromOwner(f, projectile, target->Position);
}

void ProjectileOverlapDataConfig::UpdateProjectile(Frame& f, EntityHandle projectile, ProjectileComp&) const {
  // The explosion may remove the projectile, which is why its transform is fetched only
  // afterwards.
  DamageArea(f, projectile);
  if (Transform3D* transform = f.Get<Transform3D>(projectile))
    f.Get<ProjectileComp>(projectile)->DrawPathNoRotate(f, H, Gravity, Resolution, *transform);
  ProjectileComp::CoolDown(f, projectile, ActivationTime);
}

void ProjectileOverlapDataConfig::DamageArea(Frame& f, EntityHandle projectile) const {
  const Transform3D* transform = f.Get<Transform3D>(projectile);
  std::optional<ShotContext> shot = ShotContext::Of(f, projectile);
  if (!transform || !shot) return;
  const FixedVector3 centre = transform->Position;
  const int32_t layer = f.Get<SkillFieldsInfoComp>(shot->SkillEntity)->Layer;
  const bool touched = !f.Physics().OverlapSphere(centre, Radius, layer, QueryOptions::HitAll).empty();
  // The shot flies on only while nothing is touched and it is above Height. With Height 0, a
  // centre at Y 0 explodes even with nobody near; if the blast query then finds no one, OnHit is
  // not called and no follow-up is cast.
  if (!touched && centre.Y > Height) return;
  // Radius only decides whether to explode; the takers come from this second query with its own
  // radius.
  std::vector<Hit3D> blast = f.Physics().OverlapSphere(centre, RadiusExplode, layer, QueryOptions::HitAll);
  for (size_t i = 0; i < blast.size(); ++i) {
    // Earlier takers' effects may have ended this one.
    if (f.Has<Transform3D>(blast[i].Entity))
      OnHit(f, projectile, shot->SkillEntity, blast[i].Entity, static_cast<int>(i));
  }
  DeactiveProjectile(f, projectile);
}

void ProjectileOverlapDataConfig::OnHit(Frame& f, EntityHandle projectile, EntityHandle, EntityHandle taker,
                                        int) const {
  // The context is fetched anew for each taker, since an earlier taker's effects may have removed
  // the projectile or its skill entity.
  std::optional<ShotContext> shot = ShotContext::Of(f, projectile);
  if (!shot) return;
  shot->Skill->ApplyEffectForEnemy(f, taker, shot->Owner, shot->SkillEntity);
  // The effects may have ended the taker: its body and transform are looked up afterwards.
  PhysicsBody3D* body = f.Get<PhysicsBody3D>(taker);
  const Transform3D* takerTransform = f.Get<Transform3D>(taker);
  const Transform3D* transform = f.Get<Transform3D>(projectile);
  if (!body || !takerTransform || !transform) return;
  FixedVector3 direction = BlastPush::Direction(transform->Position, takerTransform->Position);
  // With Force 10 and RadiusExplode 4, a taker 1 away is pushed with 7.5. One straight above the
  // blast has a zero direction and so gets no push, whatever the strength.
  body->AddForce(direction * CalculateForce(transform->Position, takerTransform->Position));
}

Fixed ProjectileOverlapDataConfig::CalculateForce(FixedVector3 projectile, FixedVector3 target) const {
  return BlastPush::Strength(projectile, target, RadiusExplode, Force);
}

void ProjectileOverlapDataConfig::CastFollowUp(Frame& f, EntityHandle projectile, AssetRefSkillDataConfig followUp,
                                               int time) {
  // The index stands in for a "has already cast" flag: a blast with five takers calls this five
  // times, and only the call with index 0 goes on.
  if (time != 0) return;
  const SkillDataConfig* skill = f.FindAsset(followUp);
  const Transform3D* transform = f.Get<Transform3D>(projectile);
  const ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  const SkillFieldsInfoComp* shooting = comp ? f.Get<SkillFieldsInfoComp>(comp->SkillEntity) : nullptr;
  if (!skill || !transform || !shooting) return;
  GameSignals::OnPlayerCastSkill(f, *skill, transform->Position, shooting->Damage);
}

void ProjectileOverlapEffect::OnHit(Frame& f, EntityHandle projectile, EntityHandle skill, EntityHandle taker,
                                    int time) const {
  // The base hit goes first, so the first taker has received its effects and push before the
  // follow-up is cast. If those effects removed the projectile, the lookups in CastFollowUp fail
  // and nothing is cast.
  ProjectileOverlapDataConfig::OnHit(f, projectile, skill, taker, time);
  CastFollowUp(f, projectile, SkillAfterOnHit, time);
}

void ProjectileOverlapWithAngle::OnHit(Frame& f, EntityHandle projectile, EntityHandle skill, EntityHandle taker,
                                       int time) const {
  ProjectileOverlapDataConfig::OnHit(f, projectile, skill, taker, time);
  CastFollowUp(f, projectile, SkillAfterOnHit, time);
}

// All shots share the skill entity and so its path step counter: within a tick they sample
// successive points of their arcs.
void ProjectileOverlapWithAngle::SetupProjectile(Frame& f, EntityHandle skillEntity) const {
  for (int i = 0; i < Amount; ++i) {
    EntityHandle projectile;
    const Transform3D* target = SpawnAtTarget(f, skillEntity, projectile);
    // SpawnAtTarget has already cleaned up after a failure, so the loop can move on to the next
    // shot.
    if (!target) continue;
    FixedVector3 aim = target->Position;
    // Only x differs between the shots; all of them keep the target's height and z.
    aim.X = VolleyAim::AimX(aim.X, Angle, Amount, i);
    LaunchFromOwner(f, projectile, aim);
  }
}

}  // namespace Sim
