#include "tools/battle/script/ScriptCommands.h"

#include <map>

#include "simulation/rules/commands/Commands.h"

namespace BattleScript {
namespace {

using namespace Sim;

byte ByteArg(const ScriptLine& line, std::string_view key, int64_t fallback) {
  return static_cast<byte>(line.Args.count(key) ? line.Integer(key, 0, 255) : fallback);
}

template <class Value>
Value Named(const ScriptLine& line, const std::map<std::string_view, Value>& names) {
  auto it = names.find(line.Word());
  if (it == names.end()) line.Fail("unknown value \"" + line.Word() + "\"");
  return it->second;
}

AssetId AssetArg(const ScriptLine& line, const ScriptWorld& world, std::string_view key) {
  try {
    return world.Asset(line.Text(key));
  } catch (const ScriptError& e) {
    line.Fail(e.what());
  }
}

}  // namespace

std::unique_ptr<CommandBase> MakeCommand(const ScriptLine& line, const ScriptWorld& world) {
  const std::string& verb = line.Verb;
  if (verb == "state") {
    auto command = std::make_unique<GameStateCommand>();
    command->State = static_cast<byte>(Named<GameState>(line, {{"PLAY", GameState::PLAY}}));
    return command;
  }
  if (verb == "pay") {
    auto command = std::make_unique<BeforeSpawnConstructorCommand>();
    try {
      command->Cost = static_cast<i32>(ParseInteger(line.Word(), 0, INT32_MAX));
    } catch (const ScriptError& e) {
      line.Fail(e.what());
    }
    return command;
  }
  if (verb == "build") {
    auto command = std::make_unique<SpawnConstructorCommand>();
    command->ConstructorID = static_cast<byte>(line.Integer("site", 0, 255));
    command->BuildPos = line.Vector("pos");
    command->BuildPos.Y = Fixed::Zero();
    command->IndexDeploy = ByteArg(line, "deploy", 0);
    command->FlagPos = line.Args.count("flag") ? line.Vector("flag") : command->BuildPos;
    command->TroopConfigData = AssetRefTroopStatsDataConfig{AssetArg(line, world, "troop")};
    return command;
  }
  if (verb == "buy") {
    auto command = std::make_unique<SpawnTroopCommand>();
    command->ConstructorEntityref = world.Construction(line.Integer("site", 0, 255));
    command->Star = ByteArg(line, "star", 0);
    command->Level = ByteArg(line, "level", 0);
    return command;
  }
  if (verb == "flag") {
    auto command = std::make_unique<FormationPosSet>();
    command->ConstructorEntityref = world.Construction(line.Integer("site", 0, 255));
    command->Pos = line.Vector("pos");
    return command;
  }
  if (verb == "order") {
    auto command = std::make_unique<SupperCommand>();
    command->CommandType =
        static_cast<byte>(Named<SuperCommandType>(line, {{"attack", SuperCommandType::Attack},
                                                         {"back", SuperCommandType::BackToConstruct},
                                                         {"defend", SuperCommandType::Defend},
                                                         {"upgrade", SuperCommandType::UpgradeGoldMine}}));
    return command;
  }
  if (verb == "demolish") {
    auto command = std::make_unique<DestroyConstructorCommand>();
    command->entity = world.Construction(line.Integer("site", 0, 255));
    return command;
  }
  if (verb == "cast") {
    auto command = std::make_unique<UtilmateCommand>();
    command->Util = AssetRefSkillDataConfig{AssetArg(line, world, "skill")};
    command->Pos = line.Vector("pos");
    return command;
  }
  if (verb == "pause") {
    auto command = std::make_unique<TutorialPauseGameCommand>();
    command->IsPause = Named<bool>(line, {{"on", true}, {"off", false}});
    return command;
  }
  line.Fail("unknown command");
}

}  // namespace BattleScript
