#include "simulation/rules/systems/CommandSystem.h"

#include "platform/sim/Frame.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/Signals.h"

namespace Sim {

// Runs in every battle state: the PLAY command itself arrives while the battle is READY_FOR_PLAY.
void CommandSystem::Update(Frame& f) {
  const CommandBase* command = f.GetPlayerCommand(GlobalGameController(f).Player);
  if (const auto* ingame = dynamic_cast<const BaseCommandIngame*>(command)) ingame->Execute(f);
}

void CommandSystem::OnPlayerDataSet(Frame& f, PlayerRef player) {
  GlobalGameController(f).Player = player;
  GameSignals::GameStateChange(f, GameState::READY_FOR_PLAY);
}

}  // namespace Sim
