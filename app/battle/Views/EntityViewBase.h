#pragma once

#include "platform/engine/views/BoundView.h"

class ComponentHeathFront;

// The base of the battle's wall, base, construction and troop views: a live model, an object
// shown once the view is removed (rubble) and the health binder, each optional.
class EntityViewBase : public Engine::BoundView {
 public:
  ComponentHeathFront* HeathComp = nullptr;
  Engine::GameObject* SpecialDestroyGO = nullptr;
  Engine::GameObject* RenderGO = nullptr;

  void OnInstantiated(Sim::Frame& frame) override;
  void OnUpdateFromFrame(Sim::Frame& frame) override;
  void OnDespawn() override;

  Engine::Vector3 MyPos() const { return GetTransform().Position(); }
  // Whether the battle's views are being updated: effects, sounds and texts of a despawn play
  // only then, never while the scene is torn down.
  static bool InBattle();
};
