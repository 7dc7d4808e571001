/*
 * Relays simulation events to the front end. Subscribe ties the handlers to one runner; each
 * handler then finds the view or the transform that belongs to the event's entity and raises the
 * matching hook, or does nothing when there is none. Game state changes go straight to the scene
 * controller, and the first sighting of an enemy kind is also written to the campaign progress.
 */
#include "app/battle/Bridge/EventHandle.h"

#include <exception>

#include "app/battle/Bridge/PhaseDataConfigAsset.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/battle/Views/EntityViewTroop.h"
#include "app/battle/Views/TroopManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/engine/views/SimMath.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/UnitComponents.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace {

EntityViewTroop* TroopView(Sim::EntityHandle e) {
  return TroopManager::InstanceExists() ? TroopManager::Instance()->GetTroop(e) : nullptr;
}

// Where the current frame has the entity; none without a frame or a transform.
const Sim::Transform3D* FrameTransform(Sim::EntityHandle e) {
  return Engine::EntityViews::Cur_F ? Engine::EntityViews::Cur_F->Get<Sim::Transform3D>(e) : nullptr;
}

// Decided by the WallBaseComp flags alone; without a current frame or that component the answer is
// false.
bool IsOwnBaseOrWall(Sim::EntityHandle e) {
  const Sim::Frame* frame = Engine::EntityViews::Cur_F;
  const auto* wall = frame ? frame->Get<Sim::WallBaseComp>(e) : nullptr;
  return wall && (wall->IsBase || wall->IsWall);
}

}  // namespace

void EventHandle::Subscribe(Sim::SimulationRunner& runner) {
  // Dropping the earlier subscriptions first keeps a second call from delivering each event twice,
  // and lets the bridge move to another runner.
  Unsubscribe();
  runner_ = &runner;
  Sim::EventDispatcher& events = runner.Events();
  events.Subscribe<Sim::EventGameStateChange>(this, [this](const auto& e) { ConsumeEvent(e); });
  events.Subscribe<Sim::EventOnTroopTakeHit>(this, [this](const auto& e) { TroopTakeHit(e); });
  events.Subscribe<Sim::EventOnTroopTakeEffect>(this, [this](const auto& e) { TroopTakeEffect(e); });
  events.Subscribe<Sim::EventOnTroopTakeOffEffect>(this, [this](const auto& e) { TroopTakeOffEffect(e); });
  events.Subscribe<Sim::EventOnNewEnemy>(this, [this](const auto& e) { HandleNewEnemy(e); });
  events.Subscribe<Sim::EventOnDoPassiveSkill>(this, [this](const auto& e) { TroopDoPassive(e); });
  events.Subscribe<Sim::EventOnTriggerGold>(this, [this](const auto& e) { OnTriggerGold.Raise(e); });
}

void EventHandle::Unsubscribe() {
  // The runner is held by plain pointer, so it must still exist here. Clearing the pointer makes a
  // repeated call do nothing.
  if (runner_) runner_->Events().UnsubscribeAll(this);
  runner_ = nullptr;
}

void EventHandle::OnDestroy() {
  // The subscribed handlers capture `this`, so they have to be gone before the object is.
  Unsubscribe();
  Singleton<EventHandle>::OnDestroy();
}

void EventHandle::ConsumeEvent(const Sim::EventGameStateChange& e) {
  if (GameFrontController::InstanceExists()) GameFrontController::Instance()->OnGameChangeState(e.GameState, e.Resuilt);
}

// The first match wins, with troops tried before constructions. An own construction raises both
// hooks: the warning at its simulated position, if the frame has one, and the hit effect at its
// view. An enemy construction raises only the effect, a base or wall only the warning.
void EventHandle::TroopTakeHit(const Sim::EventOnTroopTakeHit& e) {
  if (EntityViewTroop* troop = TroopView(e.e)) {
    OnHitEffect.Raise(troop->MyPos());
  } else if (EntityViewConstructor* own = ConstructionViews::Ally(e.e)) {
    if (const Sim::Transform3D* t = FrameTransform(e.e)) OnConstructWasAttack.Raise(Engine::ToVector3(t->Position));
    OnHitEffect.Raise(own->MyPos());
  } else if (EntityViewConstructor* enemy = ConstructionViews::Enemy(e.e)) {
    OnHitEffect.Raise(enemy->MyPos());
  } else if (IsOwnBaseOrWall(e.e)) {
    if (const Sim::Transform3D* t = FrameTransform(e.e)) OnConstructWasAttack.Raise(Engine::ToVector3(t->Position));
  }
}

void EventHandle::TroopTakeEffect(const Sim::EventOnTroopTakeEffect& e) {
  if (EntityViewTroop* troop = TroopView(e.taker)) OnTroopTakeEffect.Raise(*troop, e.FxType);
}

void EventHandle::TroopTakeOffEffect(const Sim::EventOnTroopTakeOffEffect& e) {
  if (EntityViewTroop* troop = TroopView(e.taker)) OnTroopTakeOffEffect.Raise(*troop, e.FxType);
}

void EventHandle::TroopDoPassive(const Sim::EventOnDoPassiveSkill& e) {
  if (EntityViewTroop* troop = TroopView(e.troop)) OnTroopDoPassive.Raise(*troop, e.PassiveType);
}

void EventHandle::HandleNewEnemy(const Sim::EventOnNewEnemy& e) {
  // The sighting is recorded in the campaign progress; without it there is nothing to compare.
  if (!GameManager::InstanceExists() || !MapModeDataManager::InstanceExists() || !Engine::EntityViews::Cur_F) return;
  // A bad index throws in the lookups below; it is logged here instead of escaping into the
  // runner's event dispatch. With 10 kinds in the wave config, an event for enemy 12 ends in a log
  // line and raises nothing.
  try {
    const Sim::Frame& frame = *Engine::EntityViews::Cur_F;
    const Sim::TroopStatsDataConfig* troop = PhaseDataConfigAsset::OfMatch(frame).EnemyAt(e.Enemy);
    if (!troop) return;
    // The event's number indexes the wave config's enemies, while the seen list is indexed by the
    // troop config's own `index`; the two must not be mixed.
    const int kind = troop->index;
    MapModeDataManager& progress = *MapModeDataManager::Instance();
    if (progress.DataModel().NewEnemy.at(static_cast<std::size_t>(kind))) return;
    // Recorded before the hook is raised, so handlers already find the kind marked as seen.
    progress.SetNewEnemy(kind);
    NewEnemySighting sighting{troop, kind, e.e, TroopView(e.e), false};
    // With LevelLockNewEnemy at 5, level 4 is early and level 5 is not; without a controller the
    // sighting stays not early.
    if (GameFrontController::InstanceExists())
      sighting.Early = GameManager::Instance()->CurLevel < GameFrontController::Instance()->LevelLockNewEnemy;
    OnNewEnemy.Raise(sighting);
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("new enemy ") + std::to_string(e.Enemy) + ": " + error.what());
  }
}
