#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

// What the battle lets the player's guides (the onboarding steps and the gold hints) read and
// do, without their knowing the battle's classes. Points are screen pixels, y up. The battle
// scene fills these when it is built; unset, a guide sees nothing and waits.
struct BattleGuide {
  // A HUD button a guide may point at.
  struct Target {
    Engine::Vector2 Screen;
    bool Ready = false;  // the button would do its job now (affordable, unlocked, with room)
  };

  // Puts the guides into a battle scene being built (the guides' folder sets it at start-up).
  static inline std::function<void(Engine::World&)> CreateGuides;

  static inline std::function<bool()> IsPlaying;
  static inline std::function<int()> ShownGold;  // the HUD's gold counter
  static inline std::function<int()> FrameGold;  // the simulation's current gold; -1 without a frame
  static inline std::function<int()> MineLevel;  // the gold mine's level; -1 without a frame
  static inline std::function<bool()> BuildMenuOpen;
  // The first ordinary build site neither building nor built, on screen.
  static inline std::function<std::optional<Engine::Vector2>()> FreeSite;
  static inline std::function<std::optional<Target>()> GoldMineButton;
  static inline std::function<std::vector<Target>()> TroopButtons;  // in display order
};
