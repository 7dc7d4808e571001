/*
 * Flies homing shots and settles what happens when they arrive. Each update steers the projectile
 * at the skill entity's current Target and calls the virtual ApplyEffect once HomingSteer reports
 * a hit. The base version strikes once and removes the projectile; the chaining version may
 * instead write a new Target, which the next update then chases.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/projectiles/HomingSteer.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "simulation/combat/projectiles/ShotContext.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

void ProjectileFollow::SetupProjectile(Frame& f, EntityHandle skillEntity) const {
  EntityHandle projectile = Spawn(f, skillEntity);
  Transform3D* transform = f.Get<Transform3D>(projectile);
  const SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(skillEntity);
  if (transform && skill) transform->Position = skill->FirePos;
}

void ProjectileFollow::UpdateProjectile(Frame& f, EntityHandle projectile, ProjectileComp& comp) const {
  Transform3D* transform = f.Get<Transform3D>(projectile);
  const SkillFieldsInfoComp* skill = f.Get<SkillFieldsInfoComp>(comp.SkillEntity);
  if (transform && skill) {
    const EntityHandle target = skill->Target;
    if (const Transform3D* targetTransform = f.Get<Transform3D>(target)) {
      if (HomingSteer::Advance(*transform, targetTransform->Position, Speed, RotationSpeed, DistanceHit, f.DeltaTime()))
        ApplyEffect(f, target, projectile);
    } else {
      // A target that has lost its transform offers no position to steer at, so the shot ends
      // without applying effects.
      DeactiveProjectile(f, projectile);
    }
  }
  // This also runs after a hit or a removal above; CoolDown looks the component up itself and
  // returns if it is gone.
  ProjectileComp::CoolDown(f, projectile, ActivationTime);
}

void ProjectileFollow::ApplyEffect(Frame& f, EntityHandle taker, EntityHandle projectile) const {
  if (std::optional<ShotContext> shot = ShotContext::Of(f, projectile))
    shot->Skill->ApplyEffectForEnemy(f, taker, shot->Owner, shot->SkillEntity);
  DeactiveProjectile(f, projectile);
}

// The first target gets the skill's enemy effects, every later one EffectAfterBound; the chain
// counter is the skill entity's AmountTarget, the chosen targets the projectile's hit record.
void ProjectileOverlapFollow::ApplyEffect(Frame& f, EntityHandle taker, EntityHandle projectile) const {
  const ProjectileComp* comp = f.Get<ProjectileComp>(projectile);
  SkillFieldsInfoComp* skill = comp ? f.Get<SkillFieldsInfoComp>(comp->SkillEntity) : nullptr;
  if (!skill) return;
  const EntityHandle skillEntity = comp->SkillEntity;
  const SkillDataConfig* config = f.FindAsset(skill->SkillDataRef);
  if (!config) {
    DeactiveProjectile(f, projectile);
    return;
  }
  // The hit is counted before any effect runs, so the limit check below already includes it.
  ++skill->AmountTarget;
  SkillTrackingHitComp* record = f.Get<SkillTrackingHitComp>(projectile);
  if (!record) {
    DeactiveProjectile(f, projectile);
    return;
  }
  const EntityHandle owner = skill->Owner;
  // JumpToNextTarget records a target when it picks it, before the shot gets there. A recorded
  // taker was therefore reached by a jump, and an unrecorded one is the first target.
  if (record->Contain(taker)) {
    config->ApplyEffectByConfig(f, taker, owner, skillEntity, EffectAfterBound);
  } else {
    config->ApplyEffectForEnemy(f, taker, owner, skillEntity);
    if ((record = f.Get<SkillTrackingHitComp>(projectile))) record->OnHit(taker);
  }
  // The hit's effects run damage and death handlers: look everything up again.
  skill = f.Get<SkillFieldsInfoComp>(skillEntity);
  // With TimeBound 3 and a counter starting at 0, hits one to three each look for another target,
  // while the fourth raises the counter to 4 and ends the chain.
  if (!skill || !f.Has<SkillTrackingHitComp>(projectile) || skill->AmountTarget > TimeBound) {
    DeactiveProjectile(f, projectile);
    return;
  }
  JumpToNextTarget(f, projectile, *skill);
}

void ProjectileOverlapFollow::JumpToNextTarget(Frame& f, EntityHandle projectile, SkillFieldsInfoComp& skill) const {
  const Transform3D* transform = f.Get<Transform3D>(projectile);
  if (!transform) {
    DeactiveProjectile(f, projectile);
    return;
  }
  // The caller has just checked that this record exists, and the loop uses it without a null test;
  // a new caller must check it too.
  SkillTrackingHitComp* record = f.Get<SkillTrackingHitComp>(projectile);
  for (const Hit3D& hit : f.Physics().OverlapSphere(transform->Position, Radius, skill.Layer, QueryOptions::HitAll)) {
    // The first entity in query order that passes is taken, not the nearest. Skipping recorded
    // entities keeps the chain from returning to one it has already chosen.
    if (f.Has<WallBaseComp>(hit.Entity) || record->Contain(hit.Entity)) continue;
    record->OnHit(hit.Entity);
    skill.Target = hit.Entity;
    return;
  }
  DeactiveProjectile(f, projectile);
}

}  // namespace Sim
