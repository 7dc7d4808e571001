#include "tools/battle/script/ScriptCommands.h"

#include "battle_setup/script/RallyWrite.h"
#include "battle_setup/script/ScriptWords.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/commands/TutorialCommands.h"

namespace BattleScript {
namespace {

using namespace Sim;

byte ByteArg(const ScriptLine& line, std::string_view key, int64_t fallback) {
  return static_cast<byte>(line.Args.count(key) ? line.Integer(key, 0, 255) : fallback);
}

template <class Value, size_t N>
Value Named(const ScriptLine& line, const std::array<Words::Named<Value>, N>& names) {
  const std::optional<Value> value = Words::ValueOf(names, line.Word());
  if (!value) line.Fail("unknown value \"" + line.Word() + "\"");
  return *value;
}

int64_t WholeWord(const ScriptLine& line, int64_t max) {
  try {
    return ParseInteger(line.Word(), 0, max);
  } catch (const ScriptError& e) {
    line.Fail(e.what());
  }
}

AssetId AssetArg(const ScriptLine& line, const ScriptWorld& world, std::string_view key) {
  try {
    return world.Asset(line.Text(key));
  } catch (const ScriptError& e) {
    line.Fail(e.what());
  }
}

// A step by its name, or by its number for a value the script has no name for.
TutorialStep StepWord(const ScriptLine& line) {
  if (const std::optional<TutorialStep> step = EnumFromName<TutorialStep>(line.Word())) return *step;
  try {
    return static_cast<TutorialStep>(ParseInteger(line.Word(), INT32_MIN, INT32_MAX));
  } catch (const ScriptError&) {
    line.Fail("unknown tutorial step \"" + line.Word() + "\"");
  }
}

Fixed FixedWord(const ScriptLine& line) {
  try {
    return ParseFixed(line.Word());
  } catch (const ScriptError& e) {
    line.Fail(e.what());
  }
}

EntityHandle SiteArg(const ScriptLine& line, const ScriptWorld& world) {
  return world.Construction(line.Integer(Words::Site, 0, 255));
}

}  // namespace

std::unique_ptr<CommandBase> MakeCommand(const ScriptLine& line, const ScriptWorld& world) {
  const std::string& verb = line.Verb;
  if (verb == Words::State) {
    auto command = std::make_unique<GameStateCommand>();
    command->State = static_cast<byte>(Named(line, Words::States));
    return command;
  }
  if (verb == Words::Pay) {
    auto command = std::make_unique<BeforeSpawnConstructorCommand>();
    command->Cost = static_cast<i32>(WholeWord(line, INT32_MAX));
    return command;
  }
  if (verb == Words::Build) {
    auto command = std::make_unique<SpawnConstructorCommand>();
    command->ConstructorID = static_cast<byte>(line.Integer(Words::Site, 0, 255));
    command->BuildPos = line.Vector(Words::Pos);
    command->BuildPos.Y = Fixed::Zero();
    command->IndexDeploy = ByteArg(line, Words::Deploy, 0);
    command->FlagPos = line.Args.count(Words::FlagPos) ? line.Vector(Words::FlagPos) : command->BuildPos;
    command->TroopConfigData = AssetRefTroopStatsDataConfig{AssetArg(line, world, Words::Troop)};
    return command;
  }
  if (verb == Words::Buy) {
    auto command = std::make_unique<SpawnTroopCommand>();
    command->ConstructorEntityref = SiteArg(line, world);
    command->Star = ByteArg(line, Words::Star, 0);
    command->Level = ByteArg(line, Words::Level, 0);
    return command;
  }
  if (verb == Words::Flag) {
    auto command = std::make_unique<FormationPosSet>();
    command->ConstructorEntityref = SiteArg(line, world);
    command->Pos = line.Vector(Words::Pos);
    return command;
  }
  if (verb == Words::Order) {
    auto command = std::make_unique<SupperCommand>();
    command->CommandType = static_cast<byte>(Named(line, Words::Orders));
    return command;
  }
  if (verb == Words::Demolish) {
    auto command = std::make_unique<DestroyConstructorCommand>();
    command->entity = SiteArg(line, world);
    return command;
  }
  if (verb == Words::Cast) {
    auto command = std::make_unique<UtilmateCommand>();
    command->Util = AssetRefSkillDataConfig{AssetArg(line, world, Words::Skill)};
    command->Pos = line.Vector(Words::Pos);
    return command;
  }
  if (verb == Words::Pause) {
    auto command = std::make_unique<TutorialPauseGameCommand>();
    command->IsPause = Named(line, Words::PauseStates);
    return command;
  }
  if (verb == Words::Tutorial) {
    auto command = std::make_unique<TutorialCommand>();
    command->Step = StepWord(line);
    return command;
  }
  if (verb == Words::Power) {
    auto command = std::make_unique<TutorialEnemySetPowerCommand>();
    command->Power = FixedWord(line);
    return command;
  }
  if (verb == Words::Spawn) {
    auto command = std::make_unique<TutorialSpawnTroopCommand>();
    command->TroopPrototype = AssetRefEntityPrototype{AssetArg(line, world, Words::Template)};
    command->ConfigHeath = AssetRefHeathCompConfig{AssetArg(line, world, Words::Health)};
    command->troopStatsConfig = AssetRefTroopStatsDataConfig{AssetArg(line, world, Words::Troop)};
    command->Pos = line.Vector(Words::Pos);
    return command;
  }
  line.Fail("unknown command");
}

bool IsFrameWrite(const ScriptLine& line) { return line.Verb == Words::Rally; }

void ApplyFrameWrite(const ScriptLine& line, const ScriptWorld& world, Frame& frame) {
  const bool isDefault = line.Args.count(Words::DefaultSpawnPos) > 0;
  if (isDefault == (line.Args.count(Words::SpawnPos) > 0))
    line.Fail("a rally line names one of \"default\" and \"spawn\"");
  const RallyField field = isDefault ? RallyField::Default : RallyField::Spawn;
  const FixedVector3 pos = line.Vector(isDefault ? Words::DefaultSpawnPos : Words::SpawnPos);
  if (!ApplyRally(frame, SiteArg(line, world), field, pos)) line.Fail("no construction stands on that site");
}

std::optional<int> TakeLevelBase(std::vector<ScriptLine>& lines) {
  std::optional<int> base;
  for (auto it = lines.begin(); it != lines.end();) {
    if (it->Verb != Words::Base) {
      ++it;
      continue;
    }
    if (it->Tick != 0) it->Fail("the base level is set before the battle, at tick 0");
    if (base) it->Fail("the base level is set twice");
    base = static_cast<int>(WholeWord(*it, 255));
    it = lines.erase(it);
  }
  return base;
}

}  // namespace BattleScript
