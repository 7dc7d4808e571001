#include "app/battle/Views/EntityViewTroop.h"

#include "app/battle/Views/TroopManager.h"
#include "simulation/schema/UnitComponents.h"

void EntityViewTroop::OnInstantiated(Sim::Frame& frame) {
  EntityViewBase::OnInstantiated(frame);
  type = Sim::TeamID::ALLY;
  if (const auto* health = frame.Get<Sim::HealthComp>(Entity())) type = health->TeamID;
  if (TroopManager::InstanceExists()) TroopManager::Instance()->OnAddTroop(Entity(), *this);
}

void EntityViewTroop::OnUpdateFromFrame(Sim::Frame& frame) { EntityViewBase::OnUpdateFromFrame(frame); }

void EntityViewTroop::OnDespawn() {
  EntityViewBase::OnDespawn();
  if (TroopManager::InstanceExists()) TroopManager::Instance()->OnRemoveTroop(Entity());
}

void EntityViewTroop::OnVictory() {}

void EntityViewTroop::OnDefeat() {}

void EntityViewTroop::OnDestroy() {
  if (TroopManager::InstanceExists()) TroopManager::Instance()->OnRemoveTroop(Entity());
}
