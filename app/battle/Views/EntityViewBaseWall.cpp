#include "app/battle/Views/EntityViewBaseWall.h"

#include "app/battle/Views/SoundTables.h"

void EntityViewBaseWall::OnDespawn() {
  if (InBattle() && SoundController) SoundController->PlaySoundAtPos(BaseWallSoundType::DESTROY, MyPos());
  EntityViewBase::OnDespawn();
}
