#pragma once

#include <functional>

// A developer's way to end the battle on screen at once, won or lost (the developer panel's
// buttons). The battle scene installs it while it lives; elsewhere it is empty.
struct DeveloperBattleEnd {
  static inline std::function<void(bool won)> End;
};
