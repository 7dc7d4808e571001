#include "app/battle/Views/EntityViewBaseWall.h"

#include "app/battle/Views/SoundTables.h"

void EntityViewBaseWall::OnDespawn() {
  if (InBattle()) {
    if (SoundController) SoundController->PlaySoundAtPos(BaseWallSoundType::DESTROY, MyPos());
    ViewEffects::Play(Efxtype, MyPos());
  }
  EntityViewBase::OnDespawn();
}
