/*
 * Turns commands into lines of script text. WriteLine tries the known command types one after
 * another, and the first that fits builds its line through a chain of Line calls, asking
 * ScriptNames for what the command holds only as an asset id or an entity. FrameNames answers from
 * the content's address table and the runner's latest frame, so a line that names a construction
 * has to be written while it still exists there. A command or value without a word throws, so no
 * half-made line is returned.
 */
#include "battle_setup/script/ScriptWriter.h"

#include <stdexcept>
#include <string_view>

#include "battle_setup/script/RallyWrite.h"
#include "battle_setup/script/ScriptWords.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/commands/TutorialCommands.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/RecordPrinter.h"

namespace BattleScript {
namespace {

using namespace Sim;

// "key=value" words after the verb.
class Line {
 public:
  Line(int64_t tick, std::string_view verb) : text_(std::to_string(tick) + ": " + std::string(verb)) {}
  // Each word brings its own leading space, so a line never ends in a blank; returning the line
  // itself lets the calls be chained.
  Line& Word(std::string_view word) {
    text_ += ' ';
    text_ += word;
    return *this;
  }
  Line& Arg(std::string_view key, std::string_view value) { return Word(std::string(key) + "=" + std::string(value)); }
  Line& Arg(std::string_view key, int64_t value) { return Arg(key, std::to_string(value)); }
  Line& Arg(std::string_view key, const FixedVector3& v) {
    // Commas without blanks keep the three coordinates together as one word, pos=x,y,z.
    return Arg(key, PrintFixed(v.X) + "," + PrintFixed(v.Y) + "," + PrintFixed(v.Z));
  }
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

// The verb serves the error text only. States holds just PLAY, for example, so a command that sets
// another game state throws here.
template <class Value, size_t N>
std::string_view WordIn(const std::array<Words::Named<Value>, N>& table, Value value, std::string_view verb) {
  const std::optional<std::string_view> word = Words::WordOf(table, value);
  if (!word) throw std::invalid_argument("a " + std::string(verb) + " command with a value the script has no word for");
  return *word;
}

}  // namespace

std::string WriteLine(int64_t tick, const CommandBase& command, const ScriptNames& names) {
  if (const auto* c = dynamic_cast<const GameStateCommand*>(&command))
    return Line(tick, Words::State).Word(WordIn(Words::States, static_cast<GameState>(c->State), Words::State)).Text();
  if (const auto* c = dynamic_cast<const BeforeSpawnConstructorCommand*>(&command))
    return Line(tick, Words::Pay).Word(std::to_string(c->Cost)).Text();
  // The command carries the site number itself, so no construction has to be looked up. The deploy
  // and flag arguments may be left out of a script but are written here every time.
  if (const auto* c = dynamic_cast<const SpawnConstructorCommand*>(&command))
    return Line(tick, Words::Build)
        .Arg(Words::Site, c->ConstructorID)
        .Arg(Words::Troop, names.AssetName(c->TroopConfigData.Id))
        .Arg(Words::Pos, c->BuildPos)
        .Arg(Words::Deploy, c->IndexDeploy)
        .Arg(Words::FlagPos, c->FlagPos)
        .Text();
  if (const auto* c = dynamic_cast<const SpawnTroopCommand*>(&command))
    return Line(tick, Words::Buy)
        .Arg(Words::Site, names.Site(c->ConstructorEntityref))
        .Arg(Words::Star, c->Star)
        .Arg(Words::Level, c->Level)
        .Text();
  if (const auto* c = dynamic_cast<const FormationPosSet*>(&command))
    return Line(tick, Words::Flag).Arg(Words::Site, names.Site(c->ConstructorEntityref)).Arg(Words::Pos, c->Pos).Text();
  if (const auto* c = dynamic_cast<const SupperCommand*>(&command))
    return Line(tick, Words::Order)
        .Word(WordIn(Words::Orders, static_cast<SuperCommandType>(c->CommandType), Words::Order))
        .Text();
  if (const auto* c = dynamic_cast<const DestroyConstructorCommand*>(&command))
    return Line(tick, Words::Demolish).Arg(Words::Site, names.Site(c->entity)).Text();
  // The position is written for each cast, also for a skill that is not aimed.
  if (const auto* c = dynamic_cast<const UtilmateCommand*>(&command))
    return Line(tick, Words::Cast).Arg(Words::Skill, names.AssetName(c->Util.Id)).Arg(Words::Pos, c->Pos).Text();
  if (const auto* c = dynamic_cast<const TutorialPauseGameCommand*>(&command))
    return Line(tick, Words::Pause).Word(WordIn(Words::PauseStates, c->IsPause, Words::Pause)).Text();
  // A step that has no name is written as its number, which the script's words allow as well.
  if (const auto* c = dynamic_cast<const TutorialCommand*>(&command)) {
    const std::string_view name = EnumName(c->Step);
    return Line(tick, Words::Tutorial)
        .Word(name.empty() ? std::to_string(static_cast<i32>(c->Step)) : std::string(name))
        .Text();
  }
  if (const auto* c = dynamic_cast<const TutorialEnemySetPowerCommand*>(&command))
    return Line(tick, Words::Power).Word(PrintFixed(c->Power)).Text();
  if (const auto* c = dynamic_cast<const TutorialSpawnTroopCommand*>(&command))
    return Line(tick, Words::Spawn)
        .Arg(Words::Template, names.AssetName(c->TroopPrototype.Id))
        .Arg(Words::Health, names.AssetName(c->ConfigHeath.Id))
        .Arg(Words::Troop, names.AssetName(c->troopStatsConfig.Id))
        .Arg(Words::Pos, c->Pos)
        .Text();
  // Reached when none of the casts above fits; a new command type needs a branch of its own and a
  // verb in ScriptWords.h.
  throw std::invalid_argument("a battle script has no verb for this command");
}

std::string WriteRallyLine(int64_t tick, const RallyWrite& write) {
  const std::string_view field = write.Field == RallyField::Default ? Words::DefaultSpawnPos : Words::SpawnPos;
  return Line(tick, Words::Rally).Arg(Words::Site, write.Site).Arg(field, write.Pos).Text();
}

// The tick is fixed at 0 because the base level belongs to the player record, which must be
// complete before the battle starts.
std::string WriteBaseLine(int levelBase) { return Line(0, Words::Base).Word(std::to_string(levelBase)).Text(); }

// The table leads from address to id, so the way back is a walk through its entries; if two
// addresses share an id, the first one met is used.
std::string FrameNames::AddressOf(const Content::LoadedContent& content, AssetId id) {
  for (const auto& [address, known] : content.Addresses)
    if (known == id) return address;
  throw std::invalid_argument("no content address has the asset " + std::to_string(id.Value));
}

// The entity is looked up when the line is written, not when the command was made, so a demolish
// line must be written before the construction leaves the latest frame.
int64_t FrameNames::Site(EntityHandle construction) const {
  const ConstructorComp* site = runner_.Latest().Get<ConstructorComp>(construction);
  if (!site) throw std::invalid_argument("the command names an entity that is no construction");
  return site->ConstructorID;
}

}  // namespace BattleScript
