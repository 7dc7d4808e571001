/*
 * Adds up the signed attack speed changes of the effects listed on a unit's controller. It
 * recomputes the sum from the live effect entities on each call and stores nothing.
 */
#include "simulation/combat/effects/AttackSpeedEffects.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "simulation/schema/config/GameDataConfig.h"

namespace Sim {

Fixed RunningAttackSpeedChange(Frame& f, EntityHandle taker) {
  Fixed change;
  const AttrEffectController* controller = f.Get<AttrEffectController>(taker);
  if (!controller) return change;
  for (EntityHandle effect : f.ResolveList(controller->EffectEntity)) {
    const AttrEffectFieldsComp* fields = f.Get<AttrEffectFieldsComp>(effect);
    // A listed effect without its fields contributes nothing.
    if (!fields) continue;
    const AssetId config = fields->AttrEffectDataConfig.Id;
    // The config's asset type decides the sign, and other types leave the sum alone: buffs of 20
    // and 5 with a decrease of 10 give 15.
    if (f.FindAsset<const BuffATKSpeedPercentEffect>(config)) change += fields->Value;
    if (f.FindAsset<const DecreaseATKSpeedEffect>(config)) change -= fields->Value;
  }
  return change;
}

}  // namespace Sim
