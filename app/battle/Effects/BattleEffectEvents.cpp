/*
 * Subscribes to the event bridge once, at creation, and passes each event on to the effect
 * controller. The handlers capture nothing and look the controller up per event, so it may appear
 * later or be gone, in which case the event is dropped.
 */
#include "app/battle/Effects/BattleEffectEvents.h"

#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Effects/IngameEffectController.h"

namespace {

IngameEffectController* Effects() {
  return IngameEffectController::InstanceExists() ? IngameEffectController::Instance() : nullptr;
}

}  // namespace

void BattleEffectEvents::OnCreate() {
  // The bridge, unlike the controller, must already exist at this point: without it nothing is
  // subscribed, and no later attempt is made here.
  if (!EventHandle::InstanceExists()) return;
  EventHandle& bridge = *EventHandle::Instance();
  bridge.OnHitEffect.Add([](Engine::Vector3 at) {
    if (IngameEffectController* effects = Effects()) effects->PlayEffectAtPoint(at, EffectType::HIT);
  });
  bridge.OnTroopTakeEffect.Add([](Engine::BoundView& troop, Sim::FrontFxType type) {
    if (IngameEffectController* effects = Effects()) effects->PlayEffectOnTroop(type, troop.Object());
  });
  bridge.OnTroopTakeOffEffect.Add([](Engine::BoundView& troop, Sim::FrontFxType type) {
    if (IngameEffectController* effects = Effects()) effects->RemoveFxOnTroop(type, troop.Object());
  });
  bridge.OnTroopDoPassive.Add([](Engine::BoundView& troop, Sim::PassiveType type) {
    if (IngameEffectController* effects = Effects()) effects->PlayEffectPassiveOnTroop(troop.Object(), type);
  });
}
