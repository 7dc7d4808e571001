/*
 * Each cast gets its own skill entity, whose record carries owner, target, damage and config from
 * the cast to the activation and on to the ticks. A cast without cast time is activated inside the
 * same call; a longer one waits in the caster's CastSkillComp until OnDoneCastSkill. StepSkill is
 * the switch between the phases: it stays at NONE until the config's ActiveSkill moves it on, and
 * Update skips skills at NONE.
 */
#include "simulation/combat/skills/SkillSystem.h"

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/combat/projectiles/ProjectileUpdate.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/schema/Constant.h"

namespace Sim {
namespace {

// Nesting depth of the battle's unit casts; it is back at 0 whenever no cast is running.
struct CastDepth {
  int Nested = 0;
};

// Holds one level of depth for its scope, so every early return of the cast gives the level back.
struct NestedCast {
  explicit NestedCast(int& depth) : depth_(++depth) {}
  ~NestedCast() { --depth_; }
  int& depth_;
};

const Fixed MinRoll = Fixed::FromRaw(655);  // 0.01: a chance of 0 never succeeds

// A skill whose activation left it at NONE is never updated again: it is removed at once
// instead of filling the frame for the rest of the battle.
void Activate(Frame& f, const SkillDataConfig& skilldata, EntityHandle skill) {
  SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skill);
  if (!fields) return;
  skilldata.ActiveSkill(f, skill, *fields);
  // ActiveSkill may have destroyed the entity, so the old pointer is not used again.
  fields = f.Get<SkillFieldsInfoComp>(skill);
  if (fields && fields->StepSkill == StepSkill::NONE) f.Destroy(skill);
}

}  // namespace

void SkillSystem::OnAttackCompCastSkill(Frame& f, EntityHandle owner, const SkillDataConfig& skilldata,
                                        EntityHandle target, Fixed Damage, bool32 IsPassive, PassiveType type) {
  int& depth = f.Local<CastDepth>().Nested;
  // The first cast sees 0 and the eighth sees 7; a ninth sees 8 and is dropped before it creates
  // an entity or draws a random number.
  if (depth >= MaxNestedCasts) return;
  NestedCast nested(depth);
  const EntityHandle skill = f.Create(skilldata.SkillEntityPrototype.Id);
  SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skill);
  Transform3D* place = f.Get<Transform3D>(skill);
  const Transform3D* caster = f.Get<Transform3D>(owner);
  AttackComp* attack = f.Get<AttackComp>(owner);
  if (!fields || !place || !caster || !attack || !f.Has<CastSkillComp>(owner)) {
    f.Destroy(skill);
    return;
  }
  attack->IsCrit = false;
  attack->IsOneHit = false;
  fields->Damage = Damage;
  // Crit is rolled before miss, and both numbers are drawn whatever the first result. With damage
  // 100 and a multiplier of 2, a crit gives 200; a miss then makes it 0, while IsCrit stays true.
  if (f.RNG().Next(MinRoll, Fixed::One()) <= attack->attack.CritChance) {
    fields->Damage = fields->Damage * attack->MultiCritDamage;
    attack->IsCrit = true;
  }
  if (f.RNG().Next(MinRoll, Fixed::One()) <= attack->MissChance) fields->Damage = Fixed::Zero();
  place->Position = caster->Position + caster->Rotation * attack->attack.PosFire;
  fields->Owner = owner;
  fields->StepSkill = StepSkill::NONE;
  fields->FirePos = place->Position;
  fields->Target = target;
  fields->Layer = attack->Layer;
  fields->SkillDataRef = RefOf(&skilldata);
  // Reads the clan through Owner, so Owner must be set first.
  fields->SetClan(f);
  fields->Type = type;
  skilldata.ApplyCastingEffect(f, owner, skill);

  if (skilldata.CastSkillTime == Fixed::Zero()) {
    OnDoneCastSkill(f, owner, skill, IsPassive);
    return;
  }
  // Fetched only now, because the casting effect has run since the check above.
  CastSkillComp* casting = f.Get<CastSkillComp>(owner);
  if (!casting) return;
  // A cast that replaces a running one would leave the earlier skill entity waiting for ever.
  if (casting->IsCasting && !(casting->CastingSkill == skill)) f.Destroy(casting->CastingSkill);
  casting->OnCastSkill(skill, skilldata, IsPassive);
}

// Passive casts stop after the activation: they raise no attack count and run no OnAfterAttack.
// The count goes up after Activate, so a skill activated here still sees the number of earlier
// attacks.
void SkillSystem::OnDoneCastSkill(Frame& f, EntityHandle troop, EntityHandle skillEntityref, bool32 IsPassive) {
  const SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skillEntityref);
  if (!fields) return;
  const SkillDataConfig* skilldata = f.FindAsset(fields->SkillDataRef);
  if (!skilldata) {
    f.Destroy(skillEntityref);
    return;
  }
  Activate(f, *skilldata, skillEntityref);
  if (IsPassive) return;
  // The activation may have ended the troop, hence the lookup at this point.
  AttackComp* attack = f.Get<AttackComp>(troop);
  if (!attack) return;
  ++attack->CountAttack;
  if (const AttackCompLogicConfig* logic = f.FindAsset(attack->AttackConfig))
    logic->OnAfterAttack(f, troop, attack->Target, attack->attack.Damage);
}

// A player's cast has no caster: Owner and Target are not written, nothing is rolled, and the
// activation comes at once whatever the config's CastSkillTime.
void SkillSystem::OnPlayerCastSkill(Frame& f, const SkillDataConfig& skilldata, FixedVector3 FirePos, Fixed Damage) {
  const EntityHandle skill = f.Create(skilldata.SkillEntityPrototype.Id);
  SkillFieldsInfoComp* fields = f.Get<SkillFieldsInfoComp>(skill);
  Transform3D* place = f.Get<Transform3D>(skill);
  if (!fields || !place) {
    f.Destroy(skill);
    return;
  }
  place->Position = FirePos;
  fields->Layer = Constant::LayerEnemy;
  fields->StepSkill = StepSkill::NONE;
  fields->FirePos = place->Position;
  fields->SkillDataRef = RefOf(&skilldata);
  fields->Damage = Damage;
  Activate(f, skilldata, skill);
}

void SkillSystem::Update(Frame& f) {
  for (auto [skill, fields] : f.Filter<SkillFieldsInfoComp>()) {
    const SkillDataConfig* skilldata = f.FindAsset(fields->SkillDataRef);
    if (skilldata && fields->StepSkill != StepSkill::NONE) skilldata->UpdateSkill(f, skill, *fields);
  }
  UpdateProjectiles(f);
}

}  // namespace Sim
