/*
 * Replaces or frees the effect list held by an entity's AttrEffectController.
 */
#include "simulation/rules/common/EffectList.h"

#include "simulation/rules/common/Battle.h"

namespace Sim {

void GiveEffectList(Frame& f, EntityHandle e) {
  auto* controller = f.Get<AttrEffectController>(e);
  if (!controller) return;
  // The old list must go before the field is overwritten, since the field is what names it here.
  f.FreeList(controller->EffectEntity);
  controller->EffectEntity = f.AllocateList<EntityHandle>(3);
}

void FreeEffectList(Frame& f, EntityHandle e) {
  if (auto* controller = f.Get<AttrEffectController>(e)) f.FreeList(controller->EffectEntity);
}

}  // namespace Sim
