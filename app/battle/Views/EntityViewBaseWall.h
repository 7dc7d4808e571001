#pragma once

#include "app/battle/Views/EntityViewBase.h"

class BaseWallSoundController;

// The view of a wall, a gate or a base: it collapses with a sound and an effect.
class EntityViewBaseWall : public EntityViewBase {
 public:
  BaseWallSoundController* SoundController = nullptr;

  void OnDespawn() override;
};
