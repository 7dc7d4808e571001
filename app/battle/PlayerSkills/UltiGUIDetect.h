#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/world/GroundShapes.h"

// The aim of a drag skill: a glowing disc with a bright rim lying on the ground, as wide as the
// skill's reach, under the finger.
class UltiGUIDetect : public Engine::Component {
 public:
  Engine::GroundGradientDisc* Area = nullptr;
  Engine::GroundRing* Rim = nullptr;

  void SetRange(float radius);
};

// The marker's object in the world, hidden until a drag skill is aimed.
UltiGUIDetect& CreateRangeMarker(Engine::World& world);
