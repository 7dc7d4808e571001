/*
 * Runs the battle's effects in two sets. Timed effects are taken from a pool per template,
 * started, listed, and counted down each frame until they go inactive and return to their pool.
 * Troop effects are attached to a troop's object and kept in a map until they are removed or the
 * troop is gone or hidden. The pools are filled by a coroutine started on the first frame, so a
 * kind whose pool does not exist yet is simply not played.
 */
#include "app/battle/Effects/IngameEffectController.h"

#include "app/battle/FrontConstains.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/fx/EffectPool.h"

using Engine::GameObject;

EffectByTime* EffectScriptPool::Spawn(Engine::Vector3 position) {
  EffectByTime* effect = ScriptObjectPool<EffectByTime>::Spawn(position);
  effect->PrepareResource(poolID);
  return effect;
}

void IngameEffectController::OnFirstFrame() { PrepareTables(); }

Tasks::Task<> IngameEffectController::PrepareTables() {
  int nextId = 0;
  for (const EffectIngameConfig& row : EffectAray) {
    EffectByTime* source = co_await CatalogLoadManager::GetSceneComponentAsync<EffectByTime>(row.EffectObject);
    if (!source) {
      Engine::Log::Error(std::string(EffectTypeName(row.Type)) + " is Not in Catalog");
      // One missing template ends the preparation: the kinds before it keep their pools, the later
      // ones get none, and prepared_ stays false.
      co_return;
    }
    // The source gets its id before the pool is made from it; ids start at 1, so the default
    // PoolID of 0 matches no pool.
    source->PrepareResource(++nextId);
    GameObject& holder = Object().GetWorld().CreateObject(row.EffectObject.address, &GetTransform());
    auto& pool = holder.AddComponent<EffectScriptPool>();
    pool.Init(source, source->PoolID, 1);
    DicPooling[source->PoolID] = &pool;
    DicPoolID[row.Type] = source->PoolID;
  }
  prepared_ = true;
}

EffectByTime* IngameEffectController::Spawn(Engine::Vector3 position, EffectType type, bool stopAtNone) {
  for (const EffectIngameConfig& row : EffectAray) {
    if (stopAtNone && row.Type == EffectType::None) return nullptr;
    if (row.Type != type) continue;
    auto id = DicPoolID.find(type);
    if (id == DicPoolID.end() || !DicPooling.contains(id->second)) continue;
    EffectByTime* effect = DicPooling[id->second]->Spawn(position);
    effect->Active();
    // Listed even when handed to a caller, so DeActive from outside is enough to bring it back to
    // the pool at the next update.
    ListActiveEffect.push_back(effect);
    return effect;
  }
  return nullptr;
}

void IngameEffectController::PlayEffectAtPoint(Engine::Vector3 position, EffectType type) {
  if (FrontConstains::CheckPosInScreen(position)) Spawn(position, type, true);
}

EffectByTime* IngameEffectController::GetEffect(Engine::Vector3 position, EffectType type) {
  return Spawn(position, type, false);
}

void IngameEffectController::PlayEffectOnTroop(Sim::FrontFxType type, GameObject& troop) {
  if (troopEffects_.contains({&troop, type})) return;  // the first one of a kind stays
  for (const EffectTroopIngame& row : EffectTroop) {
    if (row.Type != type) continue;
    Engine::Effect& effect = Engine::EffectPool::Current().Attach(row.EffectObject, troop);
    troopEffects_[{&troop, type}] = TroopEffect{&troop, &effect};
    return;
  }
}

void IngameEffectController::RemoveFxOnTroop(Sim::FrontFxType type, GameObject& troop) {
  if (auto entry = troopEffects_.find({&troop, type}); entry != troopEffects_.end()) Take(entry);
}

void IngameEffectController::PlayEffectPassiveOnTroop(GameObject& troop, Sim::PassiveType) {
  PlayEffectAtPoint(troop.GetTransform().Position(), EffectType::PASSIVE_SAMURAI);
}

void IngameEffectController::Take(std::map<TroopKey, TroopEffect>::iterator entry) {
  // The effect goes back before the entry that holds its pointer is erased.
  Engine::EffectPool::Current().Return(*entry->second.effect);
  troopEffects_.erase(entry);
}

void IngameEffectController::OnUpdate() {
  std::vector<EffectByTime*> still;
  still.reserve(ListActiveEffect.size());
  for (EffectByTime* effect : ListActiveEffect) {
    if (effect->IsActive) effect->DoUpdate();
    // Tested again because DoUpdate may just have ended it.
    if (effect->IsActive) {
      still.push_back(effect);
      continue;
    }
    auto pool = DicPooling.find(effect->PoolID);
    if (pool != DicPooling.end()) {
      pool->second->DesSpawn(effect, true);
    } else {
      Object().GetWorld().Destroy(effect->Object());
    }
  }
  ListActiveEffect = std::move(still);
  // A troop view that went away (or back into its pool) takes its effects along.
  for (auto entry = troopEffects_.begin(); entry != troopEffects_.end();) {
    // Take erases the entry, which would leave no valid iterator to step on from.
    auto next = std::next(entry);
    // The map key's raw pointer is only compared; whether the troop still exists is asked of the
    // Ref.
    const GameObject* troop = entry->second.troop.Get();
    if (!troop || !troop->ActiveInHierarchy()) Take(entry);
    entry = next;
  }
}

void IngameEffectController::OnDestroy() {
  ListActiveEffect.clear();  // the pools and their effects go with this object
  troopEffects_.clear();
  Singleton<IngameEffectController>::OnDestroy();
}

void PlayBattleEffect(EffectType type, Engine::Vector3 at) {
  if (IngameEffectController::InstanceExists()) IngameEffectController::Instance()->PlayEffectAtPoint(at, type);
}
