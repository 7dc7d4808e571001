/*
 * Keeps one pooled view per live simulation entity. Sync stores the frame and tick state, then
 * lets the updater call back into Create, Update and Despawn, and finally poses every live view.
 * Those callbacks rely on newTick_, which is why it is set before the updater runs. Views are
 * found by index and version together, so a reused index does not reach the old entity's view.
 */
#include "platform/engine/views/EntityViews.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/views/EntityKey.h"
#include "platform/engine/views/SimMath.h"
#include "platform/engine/views/ViewTemplates.h"
#include "platform/sim/Transform3D.h"

namespace Engine {
namespace {

// A template address nobody knows still gets a view (an empty one), so the battle goes on.
std::shared_ptr<const Template> EmptyView(const std::string& address) {
  Log::Error("no view template at " + address + "; its entities show nothing");
  return std::make_shared<const Template>(address, [](GameObject&) {});
}

}  // namespace

EntityViews::EntityViews()
    : updater_({[this](Sim::Frame& f, Sim::EntityHandle e, const Sim::View& v) { Create(f, e, v); },
                [this](Sim::Frame& f, Sim::EntityHandle e, const Sim::View&) { Update(f, e); },
                [this](Sim::EntityHandle e) { Despawn(e); }}) {}

void EntityViews::Sync(Sim::Frame& latest) {
  const float dt = Time::DeltaTime();
  // Delays run before the updater, so a view despawned in this Sync keeps its full delay, and one
  // freed here can be reused at once.
  for (auto& [address, pool] : pools_) pool->Tick(dt);
  Cur_F = &latest;
  newTick_ = latest.Number != lastTick_;
  lastTick_ = latest.Number;
  // A new tick starts the clock at dt, not 0: at 120 rendered frames a second the first frame
  // blends to 0.5 and the second to 1.
  sinceTick_ = newTick_ ? dt : sinceTick_ + dt;
  updater_.Update(latest);
  const float blend = Blend();
  for (auto& [key, live] : live_) {
    if (BoundView* view = live.view.Get()) view->ApplyTransform(blend);
  }
}

float EntityViews::Blend() const { return std::clamp(sinceTick_ / TickSeconds, 0.0f, 1.0f); }

void EntityViews::Clear() { updater_.Clear(); }

void EntityViews::TearDown() {
  // Cur_F is shared by all EntityViews, so it is cleared only while it matches this updater's
  // frame.
  if (Cur_F == updater_.Cur_F) Cur_F = nullptr;
  updater_.Clear();
}

void EntityViews::OnDestroy() { TearDown(); }

BoundView* EntityViews::ViewOf(Sim::EntityHandle entity) const {
  auto it = live_.find(EntityKey(entity));
  return it == live_.end() ? nullptr : it->second.view.Get();
}

ViewPool* EntityViews::PoolOf(const std::string& address) const {
  auto it = pools_.find(address);
  return it == pools_.end() ? nullptr : it->second.get();
}

ViewPool& EntityViews::PoolFor(const std::string& address) {
  auto& pool = pools_[address];
  if (!pool) {
    auto source = ViewTemplates::Find(address);
    pool = std::make_unique<ViewPool>(source ? source : EmptyView(address), &GetTransform());
  }
  return *pool;
}

void EntityViews::Create(Sim::Frame& frame, Sim::EntityHandle e, const Sim::View& v) {
  ViewPool& pool = PoolFor(addressOf ? addressOf(v.ViewAsset) : std::string());
  BoundView& view = pool.Spawn();
  view.entity_ = e;
  const auto* t = frame.Get<Sim::Transform3D>(e);
  // Snapping makes both ends of the blend the same pose; otherwise a reused copy would slide in
  // from its former entity's place.
  view.SetTarget(t ? ToVector3(t->Position) : Vector3{}, t ? ToQuaternion(t->Rotation) : Quaternion{}, true);
  view.ApplyTransform(1);
  // Recorded before the hook, so OnInstantiated can already find the view through ViewOf.
  live_[EntityKey(e)] = {&view, &pool};
  view.OnInstantiated(frame);
}

void EntityViews::Update(Sim::Frame& frame, Sim::EntityHandle e) {
  auto it = live_.find(EntityKey(e));
  if (it == live_.end()) return;
  BoundView* view = it->second.view.Get();
  if (!view) return;
  // Setting the target twice for one tick would make start and end equal, which ends the smoothing
  // and turns TickStep to zero.
  if (newTick_) {
    if (const auto* t = frame.Get<Sim::Transform3D>(e)) {
      view->SetTarget(ToVector3(t->Position), ToQuaternion(t->Rotation), false);
    }
  }
  view->OnUpdateFromFrame(frame);
}

void EntityViews::Despawn(Sim::EntityHandle e) {
  auto it = live_.find(EntityKey(e));
  if (it == live_.end()) return;
  // Copied because the erase destroys the entry; during OnDespawn, ViewOf no longer finds this
  // view.
  Live live = it->second;
  live_.erase(it);
  if (BoundView* view = live.view.Get()) {
    view->OnDespawn();
    live.pool->Despawn(*view);
  }
}

}  // namespace Engine
