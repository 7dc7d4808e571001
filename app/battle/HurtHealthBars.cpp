/*
 * Keeps one bar object per hurt entity and reuses it between frames. Sync walks the entities with
 * health, gets or creates a bar through BarFor, updates its fill and position, and notes its key;
 * bars whose key was not noted are destroyed at the end.
 */
#include "app/battle/HurtHealthBars.h"

#include <set>

#include "platform/engine/World.h"
#include "platform/engine/views/SimMath.h"
#include "platform/engine/world/SpriteRenderer.h"
#include "simulation/schema/UnitComponents.h"

namespace {

// Index in the high half, version in the low one, so an entity that reuses an index gets a bar of
// its own.
std::uint64_t Key(Sim::EntityHandle e) { return (std::uint64_t{e.Index} << 32) | e.Version; }

const Engine::Color kEnemyFill{0.9f, 0.24f, 0.2f};

}  // namespace

Engine::HealthBar& HurtHealthBars::BarFor(Sim::Frame& frame, Sim::EntityHandle e, const Engine::EntityViews& views,
                                          const Engine::BoundView& view) {
  // The lookup inserts an empty reference for a new key, which the code below then fills; offset,
  // size and colour are set only at creation.
  auto& bar = bars_[Key(e)];
  if (bar) return *bar;
  Engine::GameObject& object = Object().GetWorld().CreateObject("HealthBar", &GetTransform());
  bar = &object.AddComponent<Engine::HealthBar>();
  // A building's bar floats near the top of its picture, a unit's over its head.
  const auto* art = view.Object().GetComponentInChildren<Engine::SpriteRenderer>();
  if (art && frame.Get<Sim::HealthComp>(e)->clan == Sim::Clan::BUILDING) {
    // Three quarters of the way from pivot to top edge: a picture 100 high with its pivot at 0.2
    // gives 100 * 0.8 * 0.75 = 60.
    bar->offset = {0, art->size.y * (1 - art->pivot.y) * 0.75f, 0};
    bar->size = {64, 9};
  }
  const auto* asset = frame.Get<Sim::View>(e);
  if (asset && views.addressOf && views.addressOf(asset->ViewAsset).starts_with("views/enemies/"))
    bar->fillColor = kEnemyFill;
  return *bar;
}

void HurtHealthBars::Sync(Sim::Frame& frame, const Engine::EntityViews& views) {
  std::set<std::uint64_t> shown;
  for (auto [e, health] : frame.Filter<Sim::HealthComp>()) {
    // The test for a positive maximum also keeps the division below from dividing by zero.
    if (health->IsDead || health->MaxHealth.Raw <= 0 || health->HealthValue >= health->MaxHealth) continue;
    const Engine::BoundView* view = views.ViewOf(e);
    if (!view) continue;
    Engine::HealthBar& bar = BarFor(frame, e, views, *view);
    bar.fill = Engine::ToFloat(health->HealthValue) / Engine::ToFloat(health->MaxHealth);
    bar.GetTransform().localPosition = view->GetTransform().Position();
    shown.insert(Key(e));
  }
  for (auto it = bars_.begin(); it != bars_.end();) {
    if (shown.contains(it->first)) {
      ++it;
      continue;
    }
    if (it->second) Object().GetWorld().Destroy(it->second->Object());
    // erase answers the next iterator, so the loop goes on without touching the removed entry.
    it = bars_.erase(it);
  }
}
