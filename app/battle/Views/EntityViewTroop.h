#pragma once

#include "app/battle/Views/EntityViewBase.h"
#include "simulation/schema/Enums.h"

class TroopAnimationController;
class ComponentWeaponFront;
class TroopSoundController;
namespace Engine {
class Facing;
class GroundRing;
}  // namespace Engine

// The view of a unit: an own troop, an enemy or the boss.
class EntityViewTroop : public EntityViewBase {
 public:
  TroopAnimationController* animationController = nullptr;
  ComponentWeaponFront* WeaponComp = nullptr;
  TroopSoundController* SoundControler = nullptr;
  Engine::Facing* facing = nullptr;
  Engine::GroundRing* ring = nullptr;  // the team ring under the unit
  float RadiusShadow = 1;
  int dieGoldAdd = 0;
  Sim::TeamID type = Sim::TeamID::ALLY;
  int IDConstruct = 0;

  void OnInstantiated(Sim::Frame& frame) override;
  void OnUpdateFromFrame(Sim::Frame& frame) override;
  void OnDespawn() override;
  void SetupShadow();

  // The end of the battle: the victory or the defeat pose; afterwards nothing changes the clip.
  void OnVictory();
  void OnDefeat();

 protected:
  void OnDestroy() override;
};
