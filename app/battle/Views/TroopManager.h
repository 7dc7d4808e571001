#pragma once

#include <unordered_map>

#include "app/battle/Bridge/BridgeHook.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/views/EntityKey.h"

class EntityViewTroop;

// The battle's registry of live troop views (own troops, enemies and the boss) by entity: a
// view is in it from its instantiation to its despawn or destruction.
class TroopManager : public Singleton<TroopManager> {
 public:
  std::unordered_map<Sim::EntityHandle, EntityViewTroop*, Engine::EntityHash> DicTroop;
  // An enemy died on screen worth this much gold: the floating gold text.
  BridgeHook<Engine::Vector3, int> OnDieGoldText;

  // A second add for the same entity is ignored.
  void OnAddTroop(Sim::EntityHandle entity, EntityViewTroop& troop);
  void OnRemoveTroop(Sim::EntityHandle entity);
  // The view, or null.
  EntityViewTroop* GetTroop(Sim::EntityHandle entity) const;

 protected:
  void OnCreate() override;
};
