/*
 * Ties a construction's view to the registries, hooks and rally positions of the battle.
 * Instantiation enters the view under its entity and, for an own construction, tells the
 * listeners, places the flag and writes the flag's point as the default rally; despawn takes the
 * view out again and then announces it. The rally methods look their component up through SiteOf,
 * which gives null without a current frame, so they then do nothing.
 */
#include "app/battle/Views/EntityViewConstructor.h"

#include "app/battle/Views/ComponentHeathFront.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/RallyWrites.h"
#include "app/battle/Views/SoundTables.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/config/DeployConfig.h"

namespace {

Sim::ConstructorComp* SiteOf(Sim::EntityHandle e) {
  return Engine::EntityViews::Cur_F ? Engine::EntityViews::Cur_F->Get<Sim::ConstructorComp>(e) : nullptr;
}

// Rounds to the nearest raw step instead of cutting off; llround takes halves away from zero, so a
// coordinate and its negative convert alike.
Sim::FixedVector3 ToFixed(Engine::Vector3 v) {
  return {Sim::Fixed::FromRaw(static_cast<int64_t>(std::llround(v.x * Sim::Fixed::RawOne))),
          Sim::Fixed::FromRaw(static_cast<int64_t>(std::llround(v.y * Sim::Fixed::RawOne))),
          Sim::Fixed::FromRaw(static_cast<int64_t>(std::llround(v.z * Sim::Fixed::RawOne)))};
}

}  // namespace

void EntityViewConstructor::OnInstantiated(Sim::Frame& frame) {
  if (!Engine::EntityViews::Cur_F) return;
  EntityViewBase::OnInstantiated(frame);
  if (IsEnemyConstruct) {
    ConstructionViews::DicEnemyConstructor[Entity()] = this;
    return;
  }
  IsDestroying = false;
  // In the map before the hook is raised, so a handler can already look the view up.
  ConstructionViews::DicAllyConstructor[Entity()] = this;
  ConstructionViews::OnAddNewConstructor.Raise(*this);
  if (const Sim::ConstructorComp* site = SiteOf(Entity()); site && FlagTransfrom)
    FlagTransfrom->GetTransform().SetPosition(Engine::ToVector3(site->FlagStartPos));
  // Reads the flag's position, so it has to follow the move to FlagStartPos.
  SetDefaultSpawnPos();
  if (SoundController) SoundController->PlaySoundAtPos(ConstructorSoundType::DONE_BUILD, MyPos());
}

void EntityViewConstructor::SetDefaultSpawnPos() {
  if (!SiteOf(Entity()) || !FlagTransfrom) return;
  WriteRally(Entity(), BattleScript::RallyField::Default, ToFixed(FlagTransfrom->GetTransform().Position()));
}

void EntityViewConstructor::OnResetDefaultSpawnPos() {
  if (const Sim::ConstructorComp* site = SiteOf(Entity()); site && FlagTransfrom)
    FlagTransfrom->GetTransform().SetPosition(Engine::ToVector3(site->DefaultSpawnPos));
}

void EntityViewConstructor::OnGetPosFrontWall() {
  if (const Sim::ConstructorComp* site = SiteOf(Entity()); site && FlagTransfrom)
    FlagTransfrom->GetTransform().SetPosition(Engine::ToVector3(site->PosFrontWall));
}

void EntityViewConstructor::OnGetPosAttack() {
  const Sim::ConstructorComp* site = SiteOf(Entity());
  if (!site) return;
  // Cur_F is not null here, since SiteOf found a component in it.
  const auto* deploy = Engine::EntityViews::Cur_F->FindAsset<Sim::DeployConfig>(site->DeployConfigData.Id);
  // With four positions, index 3 is the last one used; 4 leaves both the rally and the flag as
  // they were.
  if (!deploy || site->IndexConstruct >= deploy->OrderAttackFlagPos.size()) return;
  const Sim::FixedVector3 pos = deploy->OrderAttackFlagPos[site->IndexConstruct];
  WriteRally(Entity(), BattleScript::RallyField::Spawn, pos);
  if (FlagTransfrom) FlagTransfrom->GetTransform().SetPosition(Engine::ToVector3(pos));
}

void EntityViewConstructor::OnUpdateFromFrame(Sim::Frame& frame) {
  if (Engine::EntityViews::Cur_F) EntityViewBase::OnUpdateFromFrame(frame);
}

void EntityViewConstructor::OnDespawn() {
  // Comes before the hooks, so a handler that looks the entity up no longer finds this view, and
  // outside the battle check, so teardown removes the entry too.
  Unregister();
  // Torn down with the scene, the build sites and the HUD may already be gone.
  if (InBattle()) {
    PlayBattleEffect(EffectType::CONSTRUCTOR_DESTROY, MyPos());
    if (SoundController) SoundController->PlaySoundAtPos(ConstructorSoundType::DESTROY, MyPos());
    if (!IsEnemyConstruct) ConstructionViews::OnRemoveConstructor.Raise(Entity());
    ConstructionViews::OnConstructorDespawned.Raise(*this);
  }
  EntityViewBase::OnDespawn();
}

void EntityViewConstructor::Unregister() {
  (IsEnemyConstruct ? ConstructionViews::DicEnemyConstructor : ConstructionViews::DicAllyConstructor).erase(Entity());
}

// Erasing an absent entity does nothing, so this may follow OnDespawn.
void EntityViewConstructor::OnDestroy() { Unregister(); }

void EntityViewConstructor::OnSelectConstructor() {
  if (SoundController) SoundController->PlaySoundAtUI(ConstructorSoundType::SELECT);
}

void EntityViewConstructor::OnConstructorSetFormation() {
  if (SoundController) SoundController->PlayFormationSetSound();
}

// Calls OnDeSpawn without OnParentDespawn, so the health bar is not released here.
void EntityViewConstructor::OnGameOver() {
  if (HeathComp) HeathComp->OnDeSpawn();
}
