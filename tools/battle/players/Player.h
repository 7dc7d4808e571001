#pragma once
// Scripted players for headless battles. A player sees what the screen shows (the gold, the
// army counts and cap, the mode timer, the units and constructions on the battlefield) and
// acts only through the commands the front end sends.
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/sim/Frame.h"
#include "platform/sim/SimulationRunner.h"
#include "battle_bot/Loadout.h"

namespace Players {

class Player {
 public:
  virtual ~Player() = default;
  // Called after each computed tick with the battle's latest frame (read only); sends its
  // commands through the runner, which carries them into later ticks.
  virtual void OnTick(Sim::Frame& f, Sim::SimulationRunner& runner) = 0;

  // Where the player notes its orders and casts (none: nowhere).
  std::FILE* Journal = nullptr;
};

// "idle": starts play and does nothing else. "bot": plays as a sensible person would.
// Throws std::invalid_argument for any other kind.
std::unique_ptr<Player> MakePlayer(std::string_view kind, Loadout loadout);

}  // namespace Players
