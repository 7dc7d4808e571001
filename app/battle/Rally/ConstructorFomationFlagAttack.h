#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/world/GroundShapes.h"

// A rally flag turned on a target: a red ring round it and swords pointing in from around it.
class ConstructorFomationFlagAttack : public Engine::Component {
 public:
  static constexpr float SwordSize = 2, RingMargin = 0.6f;
  Engine::Ref<Engine::GroundRing> Disc;
  Engine::Ref<Engine::GroundDisc> Fill;
  std::vector<Engine::Transform*> TransformSword;

  static ConstructorFomationFlagAttack& Create(Engine::GameObject& parent);
  // Fits the ring and the swords to a target of `radius` and shows them.
  void Init(float radius);
};
