#include "app/battle/Effects/BattleEffectEvents.h"

#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Effects/IngameEffectController.h"

namespace {

IngameEffectController* Effects() {
  return IngameEffectController::InstanceExists() ? IngameEffectController::Instance() : nullptr;
}

}  // namespace

EffectType BattleEffectEvents::EffectOf(ViewEffect effect) {
  switch (effect) {
    case ViewEffect::ALLY_SPAWN:
      return EffectType::ALLY_SPAWN;
    case ViewEffect::ENEMY_SPAWN:
      return EffectType::ENEMY_SPAWN;
    case ViewEffect::ALLY_DIE:
      return EffectType::ALLY_DIE;
    case ViewEffect::ENEMY_DIE:
      return EffectType::ENEMY_DIE;
    case ViewEffect::BOSS_DIE:
      return EffectType::BOSS_DIE;
    case ViewEffect::CONSTRUCTION_DESTROY:
      return EffectType::CONSTRUCTOR_DESTROY;
    case ViewEffect::WALL_DESTROY:
      return EffectType::WALL_DESTROY;
  }
  return EffectType::None;
}

void BattleEffectEvents::OnCreate() {
  ViewEffects::Player = [](ViewEffect effect, Engine::Vector3 at) {
    if (IngameEffectController* effects = Effects()) effects->PlayEffectAtPoint(at, EffectOf(effect));
  };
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

void BattleEffectEvents::OnDestroy() { ViewEffects::Player = nullptr; }
