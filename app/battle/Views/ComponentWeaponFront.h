#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"
#include "simulation/schema/CombatComponents.h"

class TroopAnimationController;
class TroopSoundController;

// Turns a unit's attack and passive counters into its animations and its attack sound: one
// animation however many attacks came between two frames; a counter that fell only moves on.
class ComponentWeaponFront : public Engine::Component {
 public:
  TroopAnimationController* animationController = nullptr;
  TroopSoundController* soundController = nullptr;
  std::vector<int> AnimAttack;   // clips an attack picks from; SS_Attack when empty
  std::vector<int> AnimPassive;  // clips a passive picks from; none when empty

  // Counters back to 0 (every time the view is given an entity).
  void Init();
  // Answers whether an attack was triggered.
  bool DoUpdate(const Sim::AttackComp& attack);
  int RandomAnimAttack() const;
  int RandomAnimPassive() const;

 private:
  int countAtk_ = 0, countPassive_ = 0;
};
