/*
 * Binds a unit to its animation, sound, facing and team ring, and keeps TroopManager informed of
 * it. Instantiation reads team and death gold from the frame before it registers the view; each
 * frame passes on movement, then attacks, and turns the unit when an attack was triggered. Despawn
 * works from the stored team and gold, so it need not read them from the entity.
 */
#include "app/battle/Views/EntityViewTroop.h"

#include "app/battle/FrontConstains.h"
#include "app/battle/Views/ComponentWeaponFront.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/Views/SoundTables.h"
#include "app/battle/Views/TroopAnimationController.h"
#include "app/battle/Views/TroopManager.h"
#include "platform/engine/anim/Facing.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/engine/views/GroundMarks.h"
#include "platform/engine/views/SimMath.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace {

// The share of its cost an enemy is worth when it dies, rounded down.
int DieGold(const Sim::Frame& frame, const Sim::TroopStats& stats) {
  const auto* config = frame.FindAsset<Sim::TroopStatsDataConfig>(stats.TroopConfig.Id);
  if (!config) return 0;
  // A cost of 25 at a share of 0.5 is 12.5, and the shift by the 16 fraction bits drops the half:
  // 12.
  return static_cast<int>((Sim::Fixed::FromInt(config->Cost) * config->PercentCostDie).Raw >> 16);
}

}  // namespace

void EntityViewTroop::OnInstantiated(Sim::Frame& frame) {
  if (WeaponComp) WeaponComp->Init();
  EntityViewBase::OnInstantiated(frame);
  if (animationController) animationController->Init();
  if (facing) facing->Snap();
  // Defaults for an entity without stats or health, which would otherwise keep the values of the
  // view's last one.
  dieGoldAdd = 0;
  type = Sim::TeamID::ALLY;
  if (const auto* stats = frame.Get<Sim::TroopStats>(Entity())) {
    dieGoldAdd = DieGold(frame, *stats);
    if (const auto* owner = frame.Get<Sim::ConstructorComp>(stats->ConstructorRef)) IDConstruct = owner->ConstructorID;
  }
  if (const auto* health = frame.Get<Sim::HealthComp>(Entity())) {
    type = health->TeamID;
    // Follows the assignment of type, since the ring's colour depends on it.
    SetupShadow();
  }
  if (TroopManager::InstanceExists()) TroopManager::Instance()->OnAddTroop(Entity(), *this);
  PlayBattleEffect(type == Sim::TeamID::ENEMY ? EffectType::ENEMY_SPAWN : EffectType::ALLY_SPAWN, MyPos());
  if (SoundControler) SoundControler->PlaySoundAtPos(TroopSoundType::SPAWN, MyPos());
}

void EntityViewTroop::SetupShadow() {
  // The boss gets the enemy colour, as any team but ALLY does.
  if (ring) ring->color = type == Sim::TeamID::ALLY ? Engine::kOurTeam : Engine::kEnemyTeam;
}

void EntityViewTroop::OnUpdateFromFrame(Sim::Frame& frame) {
  if (!Engine::EntityViews::Cur_F) return;
  EntityViewBase::OnUpdateFromFrame(frame);
  if (const auto* move = frame.Get<Sim::MoveComp>(Entity()); move && animationController)
    animationController->UpdateAnimation(*move);
  const auto* attack = frame.Get<Sim::AttackComp>(Entity());
  // DoUpdate stands before the facing test, so a unit without facing still keeps its counters and
  // animations going.
  if (!WeaponComp || !attack || !WeaponComp->DoUpdate(*attack) || !facing) return;
  // A blow is struck towards its target.
  if (const auto* target = frame.Get<Sim::Transform3D>(attack->Target))
    facing->FaceTowards(Engine::ToVector3(target->Position));
}

void EntityViewTroop::OnDespawn() {
  const bool reacting = InBattle();
  if (reacting && SoundControler) SoundControler->PlaySoundAtPos(TroopSoundType::DIE, MyPos());
  EntityViewBase::OnDespawn();
  if (TroopManager::InstanceExists()) {
    TroopManager& troops = *TroopManager::Instance();
    // Raised before the removal below, and only for a foe that dies on screen.
    if (reacting && type != Sim::TeamID::ALLY && FrontConstains::CheckPosInScreen(MyPos()))
      troops.OnDieGoldText.Raise(MyPos(), dieGoldAdd);
    troops.OnRemoveTroop(Entity());
  }
  if (reacting) {
    const EffectType die = type == Sim::TeamID::BOSS    ? EffectType::BOSS_DIE
                           : type == Sim::TeamID::ENEMY ? EffectType::ENEMY_DIE
                                                        : EffectType::ALLY_DIE;
    PlayBattleEffect(die, MyPos());
  }
  if (animationController) animationController->OnDie();
}

void EntityViewTroop::OnVictory() {
  if (animationController) animationController->PlayVictory();
}

void EntityViewTroop::OnDefeat() {
  if (animationController) animationController->PlayDefeat();
}

void EntityViewTroop::OnDestroy() {
  // Also removes a view destroyed without a despawn; after one, the manager is asked a second time
  // for the same entity.
  if (TroopManager::InstanceExists()) TroopManager::Instance()->OnRemoveTroop(Entity());
}
