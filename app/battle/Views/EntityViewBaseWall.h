#pragma once

#include "app/battle/Views/EntityViewBase.h"

class BaseWallSoundController;

// The view of a wall, a gate or a base: it collapses with a sound (the battle's effects show
// the collapse itself, from the frames).
class EntityViewBaseWall : public EntityViewBase {
 public:
  BaseWallSoundController* SoundController = nullptr;

  void OnDespawn() override;
};
