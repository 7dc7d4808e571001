#include "tools/battle/players/IdlePlayer.h"

#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameSchema.h"

namespace Players {

bool StartPlay(Sim::Frame& f, Sim::SimulationRunner& runner, bool& started) {
  if (started) return true;
  if (Sim::GlobalGameController(f).GameState != Sim::GameState::READY_FOR_PLAY) return false;
  Sim::GameStateCommand play;
  play.State = static_cast<Sim::byte>(Sim::GameState::PLAY);
  runner.SendCommand(0, play);
  started = true;
  return true;
}

void IdlePlayer::OnTick(Sim::Frame& f, Sim::SimulationRunner& runner) { StartPlay(f, runner, started_); }

}  // namespace Players
