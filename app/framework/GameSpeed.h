#pragma once

// The game's configured time scale: what time runs at whenever nothing pauses it, and what
// every pause gives back. The developer panel changes it.
struct GameSpeed {
  static inline float TimeScale = 1;
};
