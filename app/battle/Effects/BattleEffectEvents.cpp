#include "app/battle/Effects/BattleEffectEvents.h"

#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/GameFrontController.h"
#include "platform/engine/views/SimMath.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/UnitComponents.h"

namespace {

std::uint64_t Key(Sim::EntityHandle e) { return (std::uint64_t{e.Index} << 32) | e.Version; }

IngameEffectController* Effects() {
  return IngameEffectController::InstanceExists() ? IngameEffectController::Instance() : nullptr;
}

// The effect of an entity's fall; None for what has no fall of its own.
EffectType FallOf(const Sim::Frame& frame, Sim::EntityHandle e, const Sim::HealthComp& health) {
  if (const auto* fort = frame.Get<Sim::WallBaseComp>(e)) {
    if (fort->IsBase || fort->IsEnemyBase) return EffectType::BASE_DESTROY;
    if (fort->IsWall || fort->IsEnemyWall) return EffectType::WALL_DESTROY;
  }
  if (health.clan == Sim::Clan::BUILDING) return EffectType::CONSTRUCTOR_DESTROY;
  switch (health.TeamID) {
    case Sim::TeamID::BOSS:
      return EffectType::BOSS_DIE;
    case Sim::TeamID::ENEMY:
      return EffectType::ENEMY_DIE;
    case Sim::TeamID::ALLY:
      return EffectType::ALLY_DIE;
    default:
      return EffectType::None;
  }
}

EffectType ArrivalOf(const Sim::HealthComp& health) {
  if (health.clan == Sim::Clan::BUILDING) return EffectType::None;
  return health.TeamID == Sim::TeamID::ALLY ? EffectType::ALLY_SPAWN : EffectType::ENEMY_SPAWN;
}

}  // namespace

void BattleEffectEvents::Bind(Sim::SimulationRunner& runner, Engine::EntityViews& views) {
  runner_ = &runner;
  views_ = &views;
  Sim::EventDispatcher& events = runner.Events();
  events.Subscribe<Sim::EventOnTroopTakeHit>(this, [this](const Sim::EventOnTroopTakeHit& e) { OnHit(e.e); });
  events.Subscribe<Sim::EventOnTroopTakeEffect>(this, [this](const Sim::EventOnTroopTakeEffect& e) {
    if (auto* view = views_->ViewOf(e.taker); view && Effects()) Effects()->PlayEffectOnTroop(e.FxType, view->Object());
  });
  events.Subscribe<Sim::EventOnTroopTakeOffEffect>(this, [this](const Sim::EventOnTroopTakeOffEffect& e) {
    if (auto* view = views_->ViewOf(e.taker); view && Effects()) Effects()->RemoveFxOnTroop(e.FxType, view->Object());
  });
  events.Subscribe<Sim::EventOnDoPassiveSkill>(this, [this](const Sim::EventOnDoPassiveSkill& e) {
    if (auto* view = views_->ViewOf(e.troop); view && Effects())
      Effects()->PlayEffectPassiveOnTroop(view->Object(), e.PassiveType);
  });
}

Engine::Vector3 BattleEffectEvents::PositionOf(Sim::EntityHandle e) const {
  if (const Engine::BoundView* view = views_->ViewOf(e)) return view->GetTransform().Position();
  const auto* transform = runner_->Latest().Get<Sim::Transform3D>(e);
  return transform ? Engine::ToVector3(transform->Position) : Engine::Vector3{};
}

// Hits show on units and on the constructions; the bases and walls only shake the HUD.
void BattleEffectEvents::OnHit(Sim::EntityHandle e) {
  const Sim::Frame& frame = runner_->Latest();
  if (!Effects() || frame.Has<Sim::WallBaseComp>(e) || !frame.Has<Sim::HealthComp>(e)) return;
  Effects()->PlayEffectAtPoint(PositionOf(e), EffectType::HIT);
}

void BattleEffectEvents::Sync(Sim::Frame& latest) {
  IngameEffectController* effects = Effects();
  for (auto [e, health] : latest.Filter<Sim::HealthComp>()) {
    if (!latest.Has<Sim::View>(e)) continue;
    auto [seen, fresh] = fallen_.try_emplace(Key(e), health->IsDead);
    if (fresh && !health->IsDead && !firstSync_ && effects)
      effects->PlayEffectAtPoint(PositionOf(e), ArrivalOf(*health));
    if (!health->IsDead || (seen->second && !fresh)) continue;
    seen->second = true;
    if (effects && !fresh) effects->PlayEffectAtPoint(PositionOf(e), FallOf(latest, e, *health));
  }
  firstSync_ = false;
}

void BattleEffectEvents::OnLateUpdate() {
  if (!GameFrontController::InstanceExists()) return;
  GameFrontController& battle = *GameFrontController::Instance();
  Sim::SimulationRunner* runner = battle.Runner();
  if (!runner || !runner->IsRunning() || !battle.Views) return;
  if (runner_ != runner) Bind(*runner, *battle.Views);
  Sync(runner->Latest());
}

void BattleEffectEvents::OnDestroy() {
  if (runner_ && GameFrontController::InstanceExists() && GameFrontController::Instance()->Runner() == runner_ &&
      runner_->IsRunning())
    runner_->Events().UnsubscribeAll(this);
}
