#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/views/BoundView.h"
#include "platform/engine/views/ViewPool.h"
#include "platform/sim/ViewUpdater.h"

namespace Engine {

// Shows a battle's entities: the simulation's view updater creates, updates and despawns
// them, and this turns that into pooled views (one pool per template address, under this
// object) that follow their entity's Transform3D, smoothed between ticks.
class EntityViews : public Component {
 public:
  static constexpr float TickSeconds = 1.0f / 60;
  // The battle's latest frame, which the front end reads (and the construction views write
  // their rally positions into) outside the view callbacks: set at the top of every Sync, null
  // before the first one and once the views are gone.
  static inline Sim::Frame* Cur_F = nullptr;

  // How an entity's view asset becomes a template address ("views/troops/sword-3").
  std::function<std::string(Sim::AssetId)> addressOf;

  EntityViews();
  // Once per rendered frame with the runner's latest frame: runs the despawn delays, then
  // creates, updates and despawns views, then places them.
  void Sync(Sim::Frame& latest);
  // Despawns every view (the battle's end).
  void Clear();
  // The scene is going: Cur_F is cleared first, so that the views despawned after it know not
  // to play anything, then every view is despawned. Also run when this object is destroyed.
  void TearDown();
  int LiveCount() const { return static_cast<int>(live_.size()); }

  Sim::ViewUpdater& Updater() { return updater_; }
  // The live view of an entity; null when it has none (or it is gone).
  BoundView* ViewOf(Sim::EntityHandle entity) const;
  ViewPool* PoolOf(const std::string& address) const;
  // Makes the template's pool (with its preloaded copies) before its first entity needs it.
  void Preload(const std::string& address) { PoolFor(address); }
  // How far the views are between the tick before and the latest one (1: at the latest).
  float Blend() const;

 private:
  void Create(Sim::Frame& frame, Sim::EntityHandle e, const Sim::View& view);
  void Update(Sim::Frame& frame, Sim::EntityHandle e);
  void Despawn(Sim::EntityHandle e);
  ViewPool& PoolFor(const std::string& address);
  void OnDestroy() override;

  struct Live {
    Ref<BoundView> view;
    ViewPool* pool;
  };
  Sim::ViewUpdater updater_;
  std::map<std::string, std::unique_ptr<ViewPool>> pools_;
  std::map<std::uint64_t, Live> live_;  // by index and version
  int32_t lastTick_ = -1;
  bool newTick_ = false;
  float sinceTick_ = 0;
};

}  // namespace Engine
