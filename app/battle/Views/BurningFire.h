#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/fx/Effect.h"

// Fire and smoke over a damaged building while its object is active.
class BurningFire : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Effect> fire_, smoke_;
};
