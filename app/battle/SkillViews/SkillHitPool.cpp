/*
 * Keeps a pool of timed effects together with a list of the ones handed out. Make has to run
 * before Spawn, which uses the pool unchecked. Tick then drives the listed effects, and DespawnAll
 * gives the whole list back at once, so an effect that ran out earlier stays listed until then.
 */
#include "app/battle/SkillViews/SkillHitPool.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/World.h"

void SkillHitPool::Make(Engine::World& world, const std::string& address, int preload) {
  auto source = CatalogLoadManager::GetAssetSync<Engine::Template>(address);
  if (!source) throw std::invalid_argument("no effect template at " + address);
  Engine::GameObject& object = world.CreateObject("Hits " + address);
  poolEffectHit = &object.AddComponent<EffectScriptPool>();
  poolEffectHit->Init(source->Prototype()->GetComponent<EffectByTime>(), 0, preload);
  std::vector<EffectByTime*> made;
  // All copies are taken out before the first goes back, so no copy can be handed out twice while
  // preloading.
  for (int i = 0; i < preload; ++i) made.push_back(poolEffectHit->Spawn(Engine::Vector3{}));
  for (EffectByTime* copy : made) poolEffectHit->DesSpawn(copy, true);
}

EffectByTime* SkillHitPool::Spawn(Engine::Vector3 position) {
  EffectByTime* hit = poolEffectHit->Spawn(position);
  hit->Active();
  listEffectHitSpawned.push_back(hit);
  return hit;
}

void SkillHitPool::Tick() {
  for (EffectByTime* hit : listEffectHitSpawned) {
    if (!hit->IsActive) continue;
    hit->DoUpdate();
    if (!hit->IsActive) hit->Object().SetActive(false);
  }
}

void SkillHitPool::DespawnAll() {
  if (!poolEffectHit) return;
  for (EffectByTime* hit : listEffectHitSpawned) poolEffectHit->DesSpawn(hit, true);
  listEffectHitSpawned.clear();
}
