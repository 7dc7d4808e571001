#pragma once

#include "platform/engine/SceneObject.h"

// The battle stands still while any pausing popup is open: each one holds a pause from its
// opening to its closing, and time runs again, at the scale the game is set to, only when the
// last hold is let go. A holder whose scene object is gone holds nothing any more.
class PausingPopups {
 public:
  // Stops time; holding twice is one hold.
  static void Hold(Engine::Component& holder);
  // Lets the holder's hold go; with none left, time runs at resumeScale. A holder that held
  // nothing changes nothing.
  static void Release(Engine::Component& holder, float resumeScale);
  static bool Paused();
};
