#pragma once

#include "app/battle/Bridge/BridgeHook.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/views/BoundView.h"
#include "platform/sim/SimulationRunner.h"
#include "simulation/schema/Events.h"

namespace Sim {
class TroopStatsDataConfig;
}

// The first sighting of an enemy kind in the campaign, already marked as seen in the profile.
struct NewEnemySighting {
  const Sim::TroopStatsDataConfig* Troop = nullptr;  // the kind's troop config
  int Kind = 0;                                      // its index in the seen-enemy list
  Sim::EntityHandle Enemy;                           // the enemy that showed it
  Engine::BoundView* View = nullptr;                 // that enemy's troop view; null without one
  // The level is below the controller's LevelLockNewEnemy: the camera flies to the enemy and
  // the NEW_ENEMY popup opens; otherwise the HUD's small notice shows it.
  bool Early = false;
};

// The battle's bridge from the simulation's events to the screen. It subscribes to the runner's
// events and turns each into a front-end reaction: state changes go to the scene controller;
// hits, effects and passives are raised on the hooks below for the entity views that exist
// (events for entities without a view are dropped), hits on our own buildings warn the HUD,
// and the first sighting of an enemy kind is recorded in the campaign progress and raised.
// The HUD, effects, gold mine and wave display add their handlers to the hooks.
class EventHandle : public Singleton<EventHandle> {
 public:
  // Our construction, base or wall was hit, at this world position (the HUD's warning).
  BridgeHook<Engine::Vector3> OnConstructWasAttack;
  // The HIT effect at a troop's or a construction's view (never at a base or a wall).
  BridgeHook<Engine::Vector3> OnHitEffect;
  // An effect put on or taken off a troop, and a troop's passive skill.
  BridgeHook<Engine::BoundView&, Sim::FrontFxType> OnTroopTakeEffect;
  BridgeHook<Engine::BoundView&, Sim::FrontFxType> OnTroopTakeOffEffect;
  BridgeHook<Engine::BoundView&, Sim::PassiveType> OnTroopDoPassive;
  BridgeHook<const NewEnemySighting&> OnNewEnemy;
  // The gold mine's production (relayed as the simulation raised it).
  BridgeHook<const Sim::EventOnTriggerGold&> OnTriggerGold;

  // Subscribes to the runner's events; called once the runner has started.
  void Subscribe(Sim::SimulationRunner& runner);
  // Removes this bridge's subscriptions (the runner stays).
  void Unsubscribe();

  // The handlers, as the runner calls them after a tick.
  void ConsumeEvent(const Sim::EventGameStateChange& e);
  void TroopTakeHit(const Sim::EventOnTroopTakeHit& e);
  void TroopTakeEffect(const Sim::EventOnTroopTakeEffect& e);
  void TroopTakeOffEffect(const Sim::EventOnTroopTakeOffEffect& e);
  void TroopDoPassive(const Sim::EventOnDoPassiveSkill& e);
  void HandleNewEnemy(const Sim::EventOnNewEnemy& e);

 protected:
  void OnDestroy() override;

 private:
  Sim::SimulationRunner* runner_ = nullptr;
};
