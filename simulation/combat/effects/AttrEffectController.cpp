// Applying an effect entry to a taker: at once (group RIGHT_NOW), as a refresh of a running
// effect of the same type, or as a new effect entity; and the stun and casting states.
#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "simulation/schema/config/GameDataConfig.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

// Looks for a running, non-stacking effect of the same type on the taker and, on a match, only
// resets its time left; true tells ApplyEffect that no new entity is needed. Value, giver and
// interval stay those of the first application. The time is replaced, not added or kept at the
// longer one: 5 left and a new entry of 3 gives 3.
bool AttrEffectController::CheckApplyEffectByIndexByValue(Frame& f, EntityHandle entity,
                                                          const AttrEffectDataConfig& Attrconfig,
                                                          const SkillEffectDataConfig& effect) {
  const AttrEffectController* controller = f.Get<AttrEffectController>(entity);
  // Without a controller there is no list to search, so the caller goes on to create an entity.
  if (!controller) return false;
  for (EntityHandle running : f.ResolveList(controller->EffectEntity)) {
    AttrEffectFieldsComp* fields = f.Get<AttrEffectFieldsComp>(running);
    const AttrEffectDataConfig* config = fields ? f.FindAsset(fields->AttrEffectDataConfig) : nullptr;
    // STACK is read from the running effect's config, and an entry whose component or config can't
    // be found is skipped, not treated as a match.
    if (!config || config->type != Attrconfig.type || config->applyType == EffectApplyType::STACK) continue;
    fields->ExpireTime = effect.expireTime;
    return true;
  }
  return false;
}

void AttrEffectController::ApplyEffect(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                                       const SkillEffectDataConfig& effectData, EntityHandle SkillEntityref) {
  if (!f.Exists(EntityTake)) return;
  const AttrEffectDataConfig* config = f.RuntimeConfig<RuntimeConfig>().GetConfigByType(f, effectData.type);
  if (!config) return;
  // An immediate effect gets no entity, so it neither ticks nor is taken back, and running effects
  // of its type are not refreshed.
  if (config->group == AttrEffectGroup::RIGHT_NOW) {
    const Fixed value = config->GetRealValue(f, effectData, SkillEntityref, EntityTake, EntityGive);
    config->ApplyEffectForPlayer(f, EntityGive, EntityTake, value);
    return;
  }
  if (CheckApplyEffectByIndexByValue(f, EntityTake, *config, effectData)) return;

  const EntityHandle effect = f.Create();
  // Worked out once, before the effect touches a stat, and stored: re-applications and the final
  // take-back use this same number even if the stat has moved since.
  const Fixed value = config->GetRealValue(f, effectData, SkillEntityref, EntityTake, EntityGive);
  GameEvents::OnTroopTakeEffect(f, effectData.fxType, EntityTake);
  AttrEffectFieldsComp fields;
  fields.IsIntervalRoutine = effectData.IsInterval;
  fields.FxType = effectData.fxType;
  fields.AttrEffectDataConfig = RefOf(config);
  fields.EntityRefGiveAttrEffect = EntityGive;
  fields.EntityRefTakeAttrEffect = EntityTake;
  fields.ExpireTime = effectData.expireTime;
  fields.Interval = effectData.Interval;
  // Interval is counted down each tick; MaxInterval keeps the full period to reload it from.
  fields.MaxInterval = effectData.Interval;
  fields.Value = value;
  // The component has to be on the entity first, because ActiveRealValue reads the config from it
  // and does nothing without it.
  f.Add(effect, fields);
  AttrEffectFieldsComp::ActiveRealValue(f, effect, EntityGive, EntityTake, value);
  // The first application may have killed the taker; its list is then freed and must stay so,
  // so the list is looked up again rather than kept from before.
  if (const AttrEffectController* controller = f.Get<AttrEffectController>(EntityTake))
    f.ResolveList(controller->EffectEntity).Add(effect);
}

namespace {

void UpdateCanAttack(Frame& f, EntityHandle e, Effects flags) {
  AttackComp* attack = f.Get<AttackComp>(e);
  if (!attack) return;
  // Worked out from the whole flag set rather than from the change, so the other listed states
  // still count when a stun ends.
  attack->attack.IsCanAttack = !HasFlag(flags, Effects::IsEfStun | Effects::IsEfSleep | Effects::IsEfExhaust);
  // Cleared on both edges, when a stun starts and when it ends.
  attack->attack.IsAttacking = false;
}

void UpdateCanMove(Frame& f, EntityHandle e, Effects flags) {
  if (MoveComp* move = f.Get<MoveComp>(e))
    move->IsCanMove =
        !HasFlag(flags, Effects::IsEfStun | Effects::IsEfSleep | Effects::IsEfCastingNormal | Effects::IsEfExhaust);
}

// Sets or clears one state flag; a stun also switches attacks, the casting state only movement.
void ChangeState(Frame& f, EntityHandle e, Effects flag, bool on) {
  AttrEffectController* controller = f.Get<AttrEffectController>(e);
  if (!controller) return;
  controller->EffectHero = on ? SetFlag(controller->EffectHero, flag) : ClearFlag(controller->EffectHero, flag);
  const Effects flags = controller->EffectHero;
  if (flag == Effects::IsEfStun) UpdateCanAttack(f, e, flags);
  UpdateCanMove(f, e, flags);
}

}  // namespace

void AttrEffectController::SetStunEffect(Frame& f, EntityHandle e) { ChangeState(f, e, Effects::IsEfStun, true); }
void AttrEffectController::RemoveStunEffect(Frame& f, EntityHandle e) { ChangeState(f, e, Effects::IsEfStun, false); }
void AttrEffectController::SetCastingNormad(Frame& f, EntityHandle e) {
  ChangeState(f, e, Effects::IsEfCastingNormal, true);
}
void AttrEffectController::RemoveCastingNormad(Frame& f, EntityHandle e) {
  ChangeState(f, e, Effects::IsEfCastingNormal, false);
}

}  // namespace Sim
