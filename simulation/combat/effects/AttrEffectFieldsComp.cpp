// One tick of one effect entity: count down, re-apply every period, take back at the end.
#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "simulation/schema/config/GameDataConfig.h"
#include "simulation/schema/Events.h"

namespace Sim {

void AttrEffectFieldsComp::ActiveRealValue(Frame& f, EntityHandle effect, EntityHandle entityGive,
                                           EntityHandle entityTake, Fixed value) {
  const AttrEffectFieldsComp* fields = f.Get<AttrEffectFieldsComp>(effect);
  if (!fields) return;
  if (const auto* config = f.FindAsset(fields->AttrEffectDataConfig))
    config->ApplyEffectForPlayer(f, entityGive, entityTake, value);
}

void AttrEffectFieldsComp::Update(Frame& f, EntityHandle EffectEntityRef) {
  AttrEffectFieldsComp* fields = f.Get<AttrEffectFieldsComp>(EffectEntityRef);
  if (!fields) return;
  fields->ExpireTime -= f.DeltaTime();
  const EntityHandle taker = fields->EntityRefTakeAttrEffect;
  if (fields->ExpireTime > Fixed::Zero()) {
    if (!fields->IsIntervalRoutine) return;
    fields->Interval -= f.DeltaTime();
    if (fields->Interval > Fixed::Zero()) return;
    fields->Interval = fields->MaxInterval;
    if (!f.Exists(taker)) {
      f.Destroy(EffectEntityRef);  // its taker is gone: nothing to take back
      return;
    }
    // Taken back before it is applied again, so that a timed stat effect holds one application
    // (damage and kept effects take nothing back, so they add up as authored).
    const AttrEffectFieldsComp running = *fields;
    if (const auto* config = f.FindAsset(running.AttrEffectDataConfig))
      config->RemoveEffectForOwner(f, taker, running.Value);
    ActiveRealValue(f, EffectEntityRef, running.EntityRefGiveAttrEffect, taker, running.Value);
    return;
  }
  const AttrEffectFieldsComp ended = *fields;
  if (const auto* config = f.FindAsset(ended.AttrEffectDataConfig)) config->RemoveEffectForOwner(f, taker, ended.Value);
  GameEvents::OnTroopTakeOffEffect(f, ended.FxType, taker);
  if (const AttrEffectController* controller = f.Get<AttrEffectController>(taker))
    f.ResolveList(controller->EffectEntity).Remove(EffectEntityRef);
  f.Destroy(EffectEntityRef);
}

}  // namespace Sim
