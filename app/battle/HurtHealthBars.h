#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/SceneObject.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/engine/world/HealthBar.h"

// A health bar over every hurt, living unit and construction that has a view: green for ours,
// red for the enemy's. Full-health and dead ones show none.
class HurtHealthBars : public Engine::Component {
 public:
  // Once per rendered frame, after the views have synced to the frame.
  void Sync(Sim::Frame& frame, const Engine::EntityViews& views);

 private:
  Engine::HealthBar& BarFor(Sim::Frame& frame, Sim::EntityHandle e, const Engine::EntityViews& views,
                            const Engine::BoundView& view);
  std::map<std::uint64_t, Engine::Ref<Engine::HealthBar>> bars_;  // by entity index and version
};
