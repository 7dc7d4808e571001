#pragma once

#include <functional>

#include "platform/engine/World.h"

// What the menu tutorials and the menu scene ask of each other without knowing each other's
// classes. The tutorials' folder sets AttachTutorial and TutorialRunning at start-up, the
// menus' folder the rest; unset, nothing happens.
struct MenuGuide {
  // Adds the menu tutorial to a menu scene being built; it removes itself when none is due.
  static inline std::function<void(Engine::World&)> AttachTutorial;
  // A menu tutorial runs now: the main menu keeps its start-up popups back.
  static inline std::function<bool()> TutorialRunning;
  // Every deck slot of the main menu opens the troop screen on this troop kind.
  static inline std::function<void(int kind)> PointDeckAt;

  static bool Running() { return TutorialRunning && TutorialRunning(); }
};
