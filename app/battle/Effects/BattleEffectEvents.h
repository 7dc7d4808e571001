#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/SceneObject.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/sim/SimulationRunner.h"

// Turns what the battle's simulation reports into effects: hits, attribute effects and passive
// skills from its events, and arrivals and falls from the frames (a unit, building, wall or base
// that drops to no health plays its fall once, where it stood).
class BattleEffectEvents : public Engine::Component {
 public:
  // Listens to the runner from now on; the views say where each entity is shown.
  void Bind(Sim::SimulationRunner& runner, Engine::EntityViews& views);
  // Once per rendered frame, after the views have followed the latest frame.
  void Sync(Sim::Frame& latest);

 protected:
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void OnHit(Sim::EntityHandle e);
  Engine::Vector3 PositionOf(Sim::EntityHandle e) const;

  Sim::SimulationRunner* runner_ = nullptr;
  Engine::EntityViews* views_ = nullptr;
  std::map<std::uint64_t, bool> fallen_;  // by index and version: seen, and whether it has fallen
  bool firstSync_ = true;
};
