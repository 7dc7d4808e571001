#pragma once

#include <string>
#include <vector>

#include "app/battle/Effects/IngameEffectController.h"

// The hit effects one skill view shows (chain hits, thunder strikes): spawned from a pool of the
// view's own and all given back when the view goes.
class SkillHitPool {
 public:
  // Makes the pool from the effect template at `address`, with `preload` copies. It stands apart
  // from the view, so hits stay where they struck while a projectile flies on.
  void Make(Engine::World& world, const std::string& address, int preload);
  bool IsMade() const { return poolEffectHit != nullptr; }
  EffectByTime* Spawn(Engine::Vector3 position);
  // Runs the shown effects' time; one that has run out is hidden (it stays the view's until it goes).
  void Tick();
  void DespawnAll();
  int SpawnedCount() const { return static_cast<int>(listEffectHitSpawned.size()); }

 private:
  EffectScriptPool* poolEffectHit = nullptr;
  std::vector<EffectByTime*> listEffectHitSpawned;
};
