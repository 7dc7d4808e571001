/*
 * Keeps raw pointers to construction views by entity, one map per side, with lookups that answer
 * null for an unknown entity.
 */
#include "app/battle/Views/ConstructionViews.h"

namespace {

EntityViewConstructor* Lookup(const ConstructionViews::Registry& registry, Sim::EntityHandle e) {
  // Uses find because operator[] would insert a null entry on a miss.
  auto it = registry.find(e);
  return it == registry.end() ? nullptr : it->second;
}

}  // namespace

EntityViewConstructor* ConstructionViews::Ally(Sim::EntityHandle e) { return Lookup(DicAllyConstructor, e); }

EntityViewConstructor* ConstructionViews::Enemy(Sim::EntityHandle e) { return Lookup(DicEnemyConstructor, e); }

void ConstructionViews::Clear() {
  DicAllyConstructor.clear();
  DicEnemyConstructor.clear();
  OnAddNewConstructor = {};
  OnRemoveConstructor = {};
  OnConstructorDespawned = {};
}
