/*
 * Assembles a battle that is ready to start: the authored match becomes a runtime configuration
 * and a player record, and a runner is built with the systems and commands that suit them. Both
 * MakeBattle overloads end in the one that takes finished records, and Start later hands those
 * same two records to the runner.
 */
#include "battle_setup/Battle.h"

#include "simulation/rules/SystemSetup.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameSchema.h"

namespace BattleSetup {

std::shared_ptr<Sim::RuntimeConfig> AuthoredConfig(const Content::MatchSetup& match) {
  // A copy, so that what is changed for one battle leaves the loaded match as it was.
  auto config = std::make_shared<Sim::RuntimeConfig>(match.Config);
  config->Seed = match.Seed;
  config->Map = match.Map.Id;
  config->SimulationConfig = match.SimulationConfig.Id;
  return config;
}

std::shared_ptr<Sim::RuntimePlayer> AuthoredPlayer(const Content::MatchSetup& match) {
  return std::make_shared<Sim::RuntimePlayer>(match.Player);
}

Battle MakeBattle(const Content::LoadedContent& content, const Content::MatchSetup& match) {
  return MakeBattle(content, AuthoredConfig(match), AuthoredPlayer(match));
}

Battle MakeBattle(const Content::LoadedContent& content, std::shared_ptr<Sim::RuntimeConfig> config,
                  std::shared_ptr<Sim::RuntimePlayer> player) {
  Sim::RegisterGameSchema();
  Battle battle;
  battle.Config = std::move(config);
  battle.Player = std::move(player);
  // The settings are looked up by the id in the configuration, which must be filled in by now.
  const auto* settings = content.Assets->Find<Sim::SimulationConfig>(battle.Config->SimulationConfig);
  Sim::RunnerSetup setup;
  setup.Assets = content.Assets;
  setup.Systems = Sim::SystemSetup::CreateSystems(*battle.Config, settings);
  setup.Commands = Sim::CommandSetup::CreateCommands(*battle.Config, settings);
  battle.Runner = std::make_unique<Sim::SimulationRunner>(std::move(setup));
  return battle;
}

void Battle::Start() { Runner->Start(Config, Player); }

}  // namespace BattleSetup
