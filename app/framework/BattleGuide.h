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

  // A player-skill button shown, and whether it has been used in this battle.
  struct Skill {
    Engine::Vector2 Screen;
    bool Used = false;
  };
  static inline std::function<std::vector<Skill>()> SkillButtons;  // in slot order
  // Screen pixels of a ground point; none behind the camera.
  static inline std::function<std::optional<Engine::Vector2>(Engine::Vector3)> ToScreen;
  static inline std::function<void(Engine::Vector3 ground, float seconds)> MoveCamera;
  // Shows the upkeep banner at full gold at once, or hides it.
  static inline std::function<void(bool shown)> ShowUpkeep;
  // Pauses or resumes the fight through the player control's guarded send (so it replays).
  static inline std::function<void(bool paused)> PauseGame;
  // Adds a call made when the battle ends; it lives as long as the battle scene.
  static inline std::function<void(std::function<void()>)> ListenGameOver;
};
