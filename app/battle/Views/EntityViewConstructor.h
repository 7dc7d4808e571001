#pragma once

#include "app/battle/Views/EntityViewBase.h"

class ConstructorSoundController;

// The view of an own or an enemy construction. Ours carry a rally flag and write their rally
// positions straight into the current frame (recorded for replays, see RallyWrites).
class EntityViewConstructor : public EntityViewBase {
 public:
  Engine::GameObject* FlagTransfrom = nullptr;  // the rally flag's point
  ConstructorSoundController* SoundController = nullptr;
  bool IsEnemyConstruct = false;
  float ColliderRadius = 3;
  bool IsDestroying = false;
  int ID = 0;  // the build site it stands on, set by the build sites' registry

  void OnInstantiated(Sim::Frame& frame) override;
  void OnUpdateFromFrame(Sim::Frame& frame) override;
  void OnDespawn() override;

  // Rally positions: the default one from the flag (at creation), and the three army orders.
  void SetDefaultSpawnPos();
  void OnResetDefaultSpawnPos();
  void OnGetPosAttack();
  void OnGetPosFrontWall();

  void OnSelectConstructor();
  void OnConstructorSetFormation();
  // The battle's end: puts out the fire.
  void OnGameOver();
  void OnStartDestroy() { IsDestroying = true; }

 protected:
  void OnDestroy() override;

 private:
  void Unregister();
};
