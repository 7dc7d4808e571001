#pragma once
// Drives the battle flow: raises START_GAME when the simulation starts, runs the game
// config's handler of every state signal, and while the battle is played steps the game
// config, the wave config and the tutorial once per tick.
#include "platform/sim/Systems.h"
#include "simulation/schema/Signals.h"

namespace Sim {

class GameSystem : public TickSystem, public ISignalGameStateChange {
 public:
  void OnInit(Frame& f) override;
  void Update(Frame& f) override;
  void GameStateChange(Frame& f, GameState state) override;
};

}  // namespace Sim
