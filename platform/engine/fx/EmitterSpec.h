#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace Engine {

// What one effect emits: particles with a lifetime, a speed in a cone, gravity, and a size
// and colour that change over their life, drawn as billboards.
struct EmitterSpec {
  std::string sprite;     // address of the particle picture; a soft dot when it is missing
  float duration = 0.3f;  // seconds of emission
  bool loop = false;      // emits until stopped or cleared (fires, smoke)
  float rate = 0;         // particles per second while emitting
  int burst = 0;          // particles at once when played
  float lifetimeMin = 0.4f, lifetimeMax = 0.6f;
  float speedMin = 1, speedMax = 2;  // world units a second
  Vector3 direction{0, 1, 0};
  float spread = 180;                      // half-angle of the cone around the direction, degrees
  float radius = 0;                        // particles start anywhere within this distance of the effect
  float gravity = 0;                       // world units a second squared, downwards (negative rises)
  float drag = 0;                          // share of the speed lost per second
  float sizeStart = 0.3f, sizeEnd = 0.3f;  // world units
  Color colorStart = Color::White(), colorEnd = Color(1, 1, 1, 0);
  bool additive = false;

  // Most particles alive at once: what an effect reserves when it is made.
  int Capacity() const;
};

}  // namespace Engine
