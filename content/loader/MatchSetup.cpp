#include "content/loader/MatchSetup.h"

#include "content/loader/AssetClasses.h"

namespace Content {

std::shared_ptr<Sim::RuntimeConfig> MatchSetup::MakeConfig() const {
  auto config = std::make_shared<Sim::RuntimeConfig>(Config);
  config->Seed = Seed;
  config->Map = Map.Id;
  config->SimulationConfig = SimulationConfig.Id;
  return config;
}

std::shared_ptr<Sim::RuntimePlayer> MatchSetup::MakePlayer() const {
  return std::make_shared<Sim::RuntimePlayer>(Player);
}

void AddMatchSetupClass(AssetClassTable& table) { AddConfigClass<MatchSetup>(table); }

}  // namespace Content
