#pragma once
// Writes the player's commands as a battle script, in the words the reader of fortline-battle
// knows, so that `fortline-battle --level L --script FILE` replays a battle played elsewhere.
#include <cstdint>
#include <string>

#include "content/loader/ContentLoader.h"
#include "platform/sim/Commands.h"
#include "platform/sim/EntityHandle.h"
#include "platform/sim/SimulationRunner.h"

namespace BattleScript {

// What a script names by word or number, found when the command is sent.
class ScriptNames {
 public:
  virtual ~ScriptNames() = default;
  // The asset's name; throws std::invalid_argument when it has none.
  virtual std::string AssetName(Sim::AssetId id) const = 0;
  // The build site of a construction; throws std::invalid_argument when it stands on none.
  virtual int64_t Site(Sim::EntityHandle construction) const = 0;
};

// The line "TICK: verb args" of a command sent once the battle had computed tick `tick`.
// Throws std::invalid_argument for a command that has no verb.
std::string WriteLine(int64_t tick, const Sim::CommandBase& command, const ScriptNames& names);
// The first line of a campaign battle's script: the player's base level.
std::string WriteBaseLine(int levelBase);

// Assets named by their content address; constructions found on the runner's latest frame.
class FrameNames : public ScriptNames {
 public:
  FrameNames(Sim::SimulationRunner& runner, const Content::LoadedContent& content)
      : runner_(runner), content_(content) {}
  // The asset's content address; throws std::invalid_argument when it has none.
  static std::string AddressOf(const Content::LoadedContent& content, Sim::AssetId id);
  std::string AssetName(Sim::AssetId id) const override { return AddressOf(content_, id); }
  int64_t Site(Sim::EntityHandle construction) const override;

 private:
  Sim::SimulationRunner& runner_;
  const Content::LoadedContent& content_;
};

}  // namespace BattleScript
