/*
 * Compares a unit's running attack and passive counts with the last ones seen and triggers
 * animation or sound on a rise. Init must run when the view gets a new entity, or the old counts
 * could hide its first attacks.
 */
#include "app/battle/Views/ComponentWeaponFront.h"

#include "app/battle/Views/SoundTables.h"
#include "app/battle/Views/TroopAnimationController.h"
#include "platform/engine/Random.h"

namespace {

int AnyOf(const std::vector<int>& clips, int none) {
  if (clips.empty()) return none;
  return clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

void ComponentWeaponFront::Init() {
  countAtk_ = 0;
  countPassive_ = 0;
}

int ComponentWeaponFront::RandomAnimAttack() const { return AnyOf(AnimAttack, AnimationSateParamDefine::SS_Attack); }

int ComponentWeaponFront::RandomAnimPassive() const { return AnyOf(AnimPassive, -1); }

bool ComponentWeaponFront::DoUpdate(const Sim::AttackComp& attack) {
  bool attacked = false;
  // Going from 3 to 5 triggers once and stores 5; falling to 2 stores 2 in silence, so a later 3
  // triggers again.
  if (attack.CountAttack != countAtk_) {
    if (attack.CountAttack > countAtk_) {
      attacked = true;
      if (animationController) animationController->TriggerAttackAnim(RandomAnimAttack());
      if (soundController) soundController->PlaySoundAtPos(TroopSoundType::ATTACK, GetTransform().Position());
    }
    countAtk_ = attack.CountAttack;
  }
  if (attack.CountPassive != countPassive_) {
    if (attack.CountPassive > countPassive_ && animationController)
      animationController->TriggerPassive(RandomAnimPassive());
    countPassive_ = attack.CountPassive;
  }
  return attacked;
}
