// Skills that strike every enemy in an area: around the owner once, in a chain from enemy to
// enemy, in pulses at the skill's place, or once at activation.
#include <algorithm>

#include "platform/sim/Frame.h"
#include "platform/sim/Physics3D.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {
namespace {

bool IsWall(Frame& f, EntityHandle e) { return f.Has<WallBaseComp>(e); }

std::vector<Hit3D> Around(Frame& f, EntityHandle centre, Fixed radius, i32 layer) {
  const Transform3D* t = f.Get<Transform3D>(centre);
  return t ? f.Physics().OverlapSphere(t->Position, radius, layer) : std::vector<Hit3D>{};
}

void ResetPassive(Frame& f, EntityHandle owner) {
  if (AttackComp* attack = f.Get<AttackComp>(owner)) attack->CountPassive = 0;
}

}  // namespace

// --- the head of the family: one strike around the owner after a further cast time ---------------

void DamageOverlapActiveSkill::ActiveSkill(Frame& f, EntityHandle skillEntityRef,
                                           SkillFieldsInfoComp& skillComp) const {
  skillComp.AmountTarget = AmountTarget;
  SkillDataConfig::ActiveSkill(f, skillEntityRef, skillComp);
  f.Add(skillEntityRef, SkillTrackingHitComp{});
}

void DamageOverlapActiveSkill::UpdateSkill(Frame& f, EntityHandle skillEntityRef,
                                           SkillFieldsInfoComp& skillComp) const {
  if (!f.Exists(skillComp.Owner))
    DeActiveSkill(f, skillEntityRef, skillComp);
  else if (skillComp.StepSkill == StepSkill::END_SKILL)
    UpdateEndTime(f, skillEntityRef, skillComp);
  else if (skillComp.StepSkill == StepSkill::ACTIVE_SKILL)
    UpdateActiveTime(f, skillEntityRef, skillComp);
}

void DamageOverlapActiveSkill::UpdateActiveTime(Frame& f, EntityHandle skillEntityRef,
                                                SkillFieldsInfoComp& skillComp) const {
  if (skillComp.TimeInterval < CastSkillTime) {
    skillComp.TimeInterval += f.DeltaTime();
    return;
  }
  const EntityHandle owner = skillComp.Owner;
  for (const Hit3D& hit : Around(f, owner, Radius, skillComp.Layer)) {
    SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityRef);
    if (!fields || (AmountTarget != 0 && fields->AmountTarget == 0)) break;
    if (IsWall(f, hit.Entity)) continue;
    if (SkillTrackingHitComp* record = f.Get<SkillTrackingHitComp>(skillEntityRef)) record->OnHit(hit.Entity);
    --fields->AmountTarget;
    ApplyEffectForEnemy(f, hit.Entity, owner, skillEntityRef);
  }
  if (SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityRef))
    fields->StepSkill = StepSkill::END_SKILL;
}

// The config's ActivationTime is the cool-down before the owner's limited passive can fire again.
void DamageOverlapActiveSkill::UpdateEndTime(Frame& f, EntityHandle skillEntityRef,
                                             SkillFieldsInfoComp& skillComp) const {
  if (skillComp.ActivationTime < ActivationTime) {
    skillComp.ActivationTime += f.DeltaTime();
    return;
  }
  ResetPassive(f, skillComp.Owner);
  DeActiveSkill(f, skillEntityRef, skillComp);
}

// --- chain: one link every IntervalChain, each around the last struck entity ---------------------

void DamageOverlapChainSkill::UpdateActiveTime(Frame& f, EntityHandle skillEntityRef,
                                               SkillFieldsInfoComp& skillComp) const {
  if (skillComp.TimeInterval > Fixed::Zero()) {
    skillComp.TimeInterval -= f.DeltaTime();
    return;
  }
  skillComp.TimeInterval = IntervalChain;
  SkillTrackingHitComp* record = f.Get<SkillTrackingHitComp>(skillEntityRef);
  if (!record) {
    DeActiveSkill(f, skillEntityRef, skillComp);
    return;
  }
  // The record holds nine entities, so a longer chain ends after its ninth link.
  const i32 links = std::min<i32>(AmountTarget, static_cast<i32>(record->EntityHit.size()) - 1);
  const EntityHandle start =
      record->CurIndex > 0 ? record->EntityHit[static_cast<size_t>(record->CurIndex - 1)] : skillComp.Target;
  // A link start that is gone would leave the chain waiting for ever: it ends instead.
  if (record->CurIndex >= links || !f.Has<Transform3D>(start)) {
    skillComp.StepSkill = StepSkill::END_SKILL;
    return;
  }
  const EntityHandle owner = skillComp.Owner;
  for (const Hit3D& hit : Around(f, start, Radius, skillComp.Layer)) {
    if (IsWall(f, hit.Entity) || record->Contain(hit.Entity)) continue;
    record->OnHit(hit.Entity);
    ApplyEffectForEnemy(f, hit.Entity, owner, skillEntityRef);
    return;
  }
  skillComp.StepSkill = StepSkill::END_SKILL;
}

// --- strike around the owner when its health is low ---------------------------------------------

void LowArmorExplodeSkill::ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const {
  const HealthComp* health = f.Get<HealthComp>(skillComp.Owner);
  if (!health) return;
  const TroopStats* stats = f.Get<TroopStats>(skillComp.Owner);
  const size_t star = stats ? stats->Star : 0;
  // A star beyond the authored thresholds has no threshold: the owner does not explode.
  if (star >= ArmorBelow.size() || health->HealthValue > health->MaxHealth * ArmorBelow[star]) {
    f.Destroy(skillEntityRef);
    return;
  }
  DamageOverlapActiveSkill::ActiveSkill(f, skillEntityRef, skillComp);
}

// --- pulses at the skill's place for its lifetime ---------------------------------------------------

void DamageUpdateOverLapSkill::ActiveSkill(Frame& f, EntityHandle skillEntityRef,
                                           SkillFieldsInfoComp& skillComp) const {
  skillComp.AmountTarget = 0;
  SkillDataConfig::ActiveSkill(f, skillEntityRef, skillComp);
}

void DamageUpdateOverLapSkill::UpdateSkill(Frame& f, EntityHandle skillEntityRef,
                                           SkillFieldsInfoComp& skillComp) const {
  if (skillComp.StepSkill == StepSkill::END_SKILL) {
    if (skillComp.TimeInterval < Interval) {
      skillComp.TimeInterval += f.DeltaTime();
    } else {
      skillComp.TimeInterval = Fixed::Zero();
      skillComp.StepSkill = StepSkill::ACTIVE_SKILL;
    }
  } else if (skillComp.StepSkill == StepSkill::ACTIVE_SKILL) {
    const EntityHandle owner = skillComp.Owner;
    for (const Hit3D& hit : Around(f, skillEntityRef, Radius, skillComp.Layer)) {
      SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityRef);
      if (!fields || (AmountTarget != 0 && fields->AmountTarget >= AmountTarget)) break;
      ++fields->AmountTarget;
      ApplyEffectForEnemy(f, hit.Entity, owner, skillEntityRef);
    }
    if (SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityRef))
      fields->StepSkill = StepSkill::END_SKILL;
  }
  if (SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityRef))
    fields->CoolDown(f, skillEntityRef, ActivationTime);
}

// --- one strike at activation, then a cool-down ------------------------------------------------------

void PercentActiveOverlapSkill::ActiveSkill(Frame& f, EntityHandle skillEntityRef,
                                            SkillFieldsInfoComp& skillComp) const {
  if (!f.Has<TroopStats>(skillComp.Owner)) return;
  skillComp.ActivationTime = ActivationTime;
  skillComp.AmountTarget = 0;
  const EntityHandle owner = skillComp.Owner;
  for (const Hit3D& hit : Around(f, skillEntityRef, Radius, skillComp.Layer)) {
    SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityRef);
    if (!fields || (AmountTarget != 0 && fields->AmountTarget >= AmountTarget)) break;
    if (IsWall(f, hit.Entity) || !f.Has<Transform3D>(hit.Entity)) continue;
    ++fields->AmountTarget;
    ApplyEffectForEnemy(f, hit.Entity, owner, skillEntityRef);
  }
  if (SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityRef))
    fields->StepSkill = StepSkill::END_SKILL;
}

void PercentActiveOverlapSkill::UpdateSkill(Frame& f, EntityHandle skillEntityRef,
                                            SkillFieldsInfoComp& skillComp) const {
  if (skillComp.StepSkill != StepSkill::END_SKILL) return;
  skillComp.ActivationTime -= f.DeltaTime();
  if (skillComp.ActivationTime > Fixed::Zero()) return;
  ResetPassive(f, skillComp.Owner);
  DeActiveSkill(f, skillEntityRef, skillComp);
}

// --- one strike with the owner's star effects ------------------------------------------------------

// Nothing reads the entity after its strike, so it is removed rather than left in the frame.
void MeleeOverlapPercentDmgPassiveSkill::ActiveSkill(Frame& f, EntityHandle skillEntityRef,
                                                     SkillFieldsInfoComp& skillComp) const {
  SkillDataConfig::ActiveSkill(f, skillEntityRef, skillComp);
  const EntityHandle owner = skillComp.Owner;
  if (f.Has<TroopStats>(owner))
    for (const Hit3D& hit : Around(f, skillEntityRef, Radius, skillComp.Layer))
      if (!IsWall(f, hit.Entity) && f.Has<Transform3D>(hit.Entity))
        ApplyEffectUpgrade(f, hit.Entity, owner, skillEntityRef);
  f.Destroy(skillEntityRef);
}

}  // namespace Sim
