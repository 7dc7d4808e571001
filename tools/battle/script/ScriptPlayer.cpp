#include "tools/battle/script/ScriptPlayer.h"

#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/tutorial/TutorialOutcome.h"

namespace BattleScript {

using namespace Sim;

AssetId FrameWorld::Asset(std::string_view name) const {
  AssetId id = assets_(name);
  if (id.IsNone()) throw ScriptError("no asset named \"" + std::string(name) + "\"");
  return id;
}

EntityHandle FrameWorld::Construction(int64_t site) const {
  for (auto [e, construction] : runner_.Latest().Filter<ConstructorComp>())
    if (construction->ConstructorID == site) return e;
  return EntityHandle::None();
}

ScriptOutcome PlayScript(SimulationRunner& runner, const std::vector<ScriptLine>& lines, const ScriptWorld& world,
                         int64_t maxTicks) {
  size_t next = 0;
  auto over = [&] {
    return GlobalGameController(runner.Latest()).GameState == GameState::GAME_OVER || TutorialWon(runner.Latest());
  };
  while (runner.Latest().Number < maxTicks && !over()) {
    for (; next < lines.size() && lines[next].Tick <= runner.Latest().Number; ++next) {
      if (IsFrameWrite(lines[next]))
        ApplyFrameWrite(lines[next], world, runner.Latest());
      else
        runner.SendCommand(0, *MakeCommand(lines[next], world));
    }
    runner.Tick();
  }
  const Frame& last = runner.Latest();
  const GameController& game = GlobalGameController(runner.Latest());
  return {last.Number, game.GameState, game.Resuilt, last.CalculateChecksum(), TutorialWon(runner.Latest())};
}

}  // namespace BattleScript
