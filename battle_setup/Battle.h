#pragma once
// Prepares a battle from loaded content: the runner of a match with the asset database,
// the game's systems in tick order and the command table of the match's mode.
#include <memory>

#include "content/loader/ContentLoader.h"
#include "content/loader/MatchSetup.h"
#include "platform/sim/SimulationRunner.h"

namespace BattleSetup {

struct Battle {
  std::shared_ptr<Sim::RuntimeConfig> Config;
  std::shared_ptr<Sim::RuntimePlayer> Player;
  std::unique_ptr<Sim::SimulationRunner> Runner;

  // Starts the runner with the configuration and the player record.
  void Start();
};

// The authored match's configuration with the platform's part (seed, map, settings) filled in,
// and its player record.
std::shared_ptr<Sim::RuntimeConfig> AuthoredConfig(const Content::MatchSetup& match);
std::shared_ptr<Sim::RuntimePlayer> AuthoredPlayer(const Content::MatchSetup& match);

Battle MakeBattle(const Content::LoadedContent& content, const Content::MatchSetup& match);
// The same for a configuration and player record made elsewhere (e.g. from a campaign level).
Battle MakeBattle(const Content::LoadedContent& content, std::shared_ptr<Sim::RuntimeConfig> config,
                  std::shared_ptr<Sim::RuntimePlayer> player);

}  // namespace BattleSetup
