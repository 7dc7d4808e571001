#pragma once

#include "platform/engine/World.h"

// Runs a bare world's frames as the game does: first frames, updates, late updates, the end.
inline void RunWorldFrames(Engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) {
    world.RunFirstFrames();
    world.RunUpdates();
    world.RunLateUpdates();
    world.FinishFrame();
  }
}
