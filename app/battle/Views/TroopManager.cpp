/*
 * Keeps raw, non-owning view pointers by entity; erasing an entry destroys no view, so a view must
 * be removed before its memory goes.
 */
#include "app/battle/Views/TroopManager.h"

void TroopManager::OnCreate() {
  Singleton<TroopManager>::OnCreate();
  DicTroop.reserve(100);
}

void TroopManager::OnAddTroop(Sim::EntityHandle entity, EntityViewTroop& troop) { DicTroop.emplace(entity, &troop); }

void TroopManager::OnRemoveTroop(Sim::EntityHandle entity) { DicTroop.erase(entity); }

EntityViewTroop* TroopManager::GetTroop(Sim::EntityHandle entity) const {
  auto it = DicTroop.find(entity);
  return it == DicTroop.end() ? nullptr : it->second;
}
