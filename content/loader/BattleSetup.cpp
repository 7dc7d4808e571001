/*
 * Wires loaded content and a match's config and player into a battle whose runner has its assets,
 * systems and commands. The MatchSetup overload builds the config and player and passes them on;
 * Start then hands both to the runner.
 */
#include "content/loader/BattleSetup.h"

#include "simulation/rules/SystemSetup.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameSchema.h"

namespace Content {

Battle MakeBattle(const LoadedContent& content, const MatchSetup& match) {
  return MakeBattle(content, match.MakeConfig(), match.MakePlayer());
}

Battle MakeBattle(const LoadedContent& content, std::shared_ptr<Sim::RuntimeConfig> config,
                  std::shared_ptr<Sim::RuntimePlayer> player) {
  Sim::RegisterGameSchema();
  Battle battle;
  battle.Config = std::move(config);
  battle.Player = std::move(player);
  // Reads battle.Config because the config parameter was moved from above and is now empty.
  const auto* settings = content.Assets->Find<Sim::SimulationConfig>(battle.Config->SimulationConfig);
  Sim::RunnerSetup setup;
  setup.Assets = content.Assets;
  setup.Systems = Sim::SystemSetup::CreateSystems(*battle.Config, settings);
  setup.Commands = Sim::CommandSetup::CreateCommands(*battle.Config, settings);
  battle.Runner = std::make_unique<Sim::SimulationRunner>(std::move(setup));
  return battle;
}

void Battle::Start() { Runner->Start(Config, Player); }

}  // namespace Content
