#pragma once

#include <unordered_map>

#include "app/battle/Bridge/BridgeHook.h"
#include "platform/engine/views/EntityKey.h"

class EntityViewConstructor;

// The construction views by entity, ours and the enemy's, from their instantiation to their
// despawn. The build sites' registry (the construction manager) adds its handlers to the
// hooks: ours raise OnAddNewConstructor when they register and OnRemoveConstructor when they go.
struct ConstructionViews {
  using Registry = std::unordered_map<Sim::EntityHandle, EntityViewConstructor*, Engine::EntityHash>;
  static inline Registry DicAllyConstructor;
  static inline Registry DicEnemyConstructor;
  static inline BridgeHook<EntityViewConstructor&> OnAddNewConstructor;
  static inline BridgeHook<Sim::EntityHandle> OnRemoveConstructor;
  // Any construction's view, ours or the enemy's, has gone (the troop buttons re-pack).
  static inline BridgeHook<EntityViewConstructor&> OnConstructorDespawned;

  static EntityViewConstructor* Ally(Sim::EntityHandle e);
  static EntityViewConstructor* Enemy(Sim::EntityHandle e);
  // Empties the registries and the hooks (a new battle scene).
  static void Clear();
};
