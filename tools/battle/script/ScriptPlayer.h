#pragma once
// Plays a battle script on a running battle: a line "N: command" is sent once the battle has
// computed tick N, so it runs in a later tick (the runner hands the battle one command a tick).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sim/SimulationRunner.h"
#include "simulation/schema/Enums.h"
#include "tools/battle/script/ScriptCommands.h"

namespace BattleScript {

// Names resolved through a lookup of asset names; constructions found on the runner's latest frame.
class FrameWorld : public ScriptWorld {
 public:
  FrameWorld(Sim::SimulationRunner& runner, std::function<Sim::AssetId(std::string_view)> assets)
      : runner_(runner), assets_(std::move(assets)) {}
  Sim::AssetId Asset(std::string_view name) const override;
  Sim::EntityHandle Construction(int64_t site) const override;

 private:
  Sim::SimulationRunner& runner_;
  std::function<Sim::AssetId(std::string_view)> assets_;
};

struct ScriptOutcome {
  int64_t Ticks = 0;  // the number of the last tick computed
  Sim::GameState State = Sim::GameState::NONE;
  Sim::GameResuilt Result = Sim::GameResuilt::NONE;
  uint64_t Checksum = 0;     // of the last frame
  bool TutorialWon = false;  // the tutorial's boss is down (its battle ends there)
};

// Sends the script's lines at their ticks and runs the battle until it is over (a tutorial:
// until it is won) or `maxTicks` have been computed.
ScriptOutcome PlayScript(Sim::SimulationRunner& runner, const std::vector<ScriptLine>& lines, const ScriptWorld& world,
                         int64_t maxTicks);

}  // namespace BattleScript
