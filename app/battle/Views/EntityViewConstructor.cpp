#include "app/battle/Views/EntityViewConstructor.h"

#include "app/battle/Views/ConstructionViews.h"

void EntityViewConstructor::OnInstantiated(Sim::Frame& frame) {
  EntityViewBase::OnInstantiated(frame);
  if (IsEnemyConstruct) {
    ConstructionViews::DicEnemyConstructor[Entity()] = this;
    return;
  }
  IsDestroying = false;
  ConstructionViews::DicAllyConstructor[Entity()] = this;
  ConstructionViews::OnAddNewConstructor.Raise(*this);
}

void EntityViewConstructor::OnUpdateFromFrame(Sim::Frame& frame) { EntityViewBase::OnUpdateFromFrame(frame); }

void EntityViewConstructor::OnDespawn() {
  if (IsEnemyConstruct) {
    ConstructionViews::DicEnemyConstructor.erase(Entity());
  } else {
    ConstructionViews::DicAllyConstructor.erase(Entity());
    ConstructionViews::OnRemoveConstructor.Raise(Entity());
  }
  EntityViewBase::OnDespawn();
}

void EntityViewConstructor::SetDefaultSpawnPos() {}
void EntityViewConstructor::OnResetDefaultSpawnPos() {}
void EntityViewConstructor::OnGetPosAttack() {}
void EntityViewConstructor::OnGetPosFrontWall() {}
void EntityViewConstructor::OnSelectConstructor() {}
void EntityViewConstructor::OnConstructorSetFormation() {}
void EntityViewConstructor::OnGameOver() {}
