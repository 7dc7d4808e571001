/*
 * Plays the collapse effect and sound while the battle is running, then lets the base swap the
 * model for rubble.
 */
#include "app/battle/Views/EntityViewBaseWall.h"

#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/Views/SoundTables.h"

void EntityViewBaseWall::OnDespawn() {
  if (InBattle()) {
    PlayBattleEffect(EffectType::WALL_DESTROY, MyPos());
    if (SoundController) SoundController->PlaySoundAtPos(BaseWallSoundType::DESTROY, MyPos());
  }
  EntityViewBase::OnDespawn();
}
