#pragma once
#include "tools/battle/players/Player.h"

namespace Players {

// Starts play once the battle is ready, as the camera does when its intro ends, and then watches.
class IdlePlayer : public Player {
 public:
  void OnTick(Sim::Frame& f, Sim::SimulationRunner& runner) override;

 private:
  bool started_ = false;
};

// Sends PLAY the first time the battle is ready for it; answers whether play has been asked for.
bool StartPlay(Sim::Frame& f, Sim::SimulationRunner& runner, bool& started);

}  // namespace Players
