// fortline-battle: plays a battle from content files without a screen, with a scripted
// player, and prints the state changes, the result, the final state and the frame checksum.
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle_setup/Battle.h"
#include "battle_setup/LevelMatch.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/FramePrinter.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordPrinter.h"
#include "tools/battle/BattleOptions.h"
#include "tools/battle/campaign/Sweep.h"
#include "tools/battle/script/ScriptPlayer.h"

namespace {

// What the front end does when nothing else is scripted: PLAY once the loading screen hides.
constexpr const char* DefaultScript = "0: state PLAY\n";

// An empty file name selects the default script, while an empty file gives an empty script. A file
// that cannot be opened throws, which main reports with exit code 1.
std::string ReadScript(const std::string& file) {
  if (file.empty()) return DefaultScript;
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the script " + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void PrintState(Sim::Frame& f) {
  const Sim::GameController& record = Sim::GlobalGameController(f);
  std::printf("state %s, result %s, map mode %s\n", Sim::PrintEnum(record.GameState).c_str(),
              Sim::PrintEnum(record.Resuilt).c_str(), Sim::PrintEnum(record.MapMode).c_str());
  std::printf("gold %d of %d, gold-mine level %d, troops %d of %d, enemies %d\n", record.CurrentGold, record.MaxGold,
              record.LevelGoldMine, record.TotalTroops, record.MaxTroops, record.TotalEnemies);
  std::printf("wave phase %d, spawning %s, repeat %s, mode timer %s s, entities %d\n", record.CurPhase,
              record.IsSpawn ? "yes" : "no", record.IsRepeat ? "yes" : "no",
              Sim::PrintFixed(record.TimeMapMode).c_str(), f.EntityCount());
}

// Loads its own content together with the menu tables, so Run branches here before loading any.
// Lost or unfinished levels do not change the exit code; a failure leaves as an exception.
int RunCampaign(const Battle::Options& options) {
  const Campaign::Shipped shipped = Campaign::Shipped::Load(options.ContentDirectory);
  // The braces fill SweepRequest in the order of its members, so a change of order there must be
  // repeated here. Quiet drops just the progress line, which goes to stderr and so stays out of
  // redirected output.
  Campaign::Sweep(shipped, {options.Levels, options.Player, options.Without, options.Jobs, options.Timeline}, stdout,
                  options.Quiet ? nullptr : stderr);
  return 0;
}

// The battle the options name: a campaign level, or an authored match. A script's base line
// sets the player's base level (a campaign level's default is a fresh profile's, 0).
BattleSetup::Battle MakeBattle(const Battle::Options& options, const Content::LoadedContent& content,
                               std::optional<int> levelBase) {
  // A level number of 0 or more takes precedence over the match address. The menu tables are
  // loaded in this branch because an authored match is built without them.
  if (options.Level >= 0)
    return BattleSetup::MakeLevelBattle(content, MenuTables::Load(MenuTables::Under(options.ContentDirectory)),
                                        options.Level, levelBase.value_or(0));
  const auto* match = content.Find<Content::MatchSetup>(options.Match);
  if (!match) throw std::runtime_error("no MatchSetup asset has the address \"" + options.Match + "\"");
  BattleSetup::Battle battle = BattleSetup::MakeBattle(content, *match);
  // Overwrites the match's own base level only when the script names one. The value is narrowed to
  // a byte, and it is set before Run starts the battle.
  if (levelBase) battle.Player->LevelBase = static_cast<Sim::byte>(*levelBase);
  return battle;
}

// Plays a single battle from set-up to final report, unless a list of campaign levels is given,
// which goes to RunCampaign and leaves the script and match options unused. Problems in reading or
// building throw and end in main.
int Run(const Battle::Options& options) {
  if (!options.Levels.empty()) return RunCampaign(options);
  Content::LoadedContent content = Content::LoadContent(options.ContentDirectory, Content::BattleContent);
  // The script is parsed before the battle exists because its base level is needed to build the
  // battle.
  std::vector<BattleScript::ScriptLine> script = BattleScript::ParseScript(ReadScript(options.Script));
  const std::optional<int> levelBase = BattleScript::TakeLevelBase(script);
  BattleSetup::Battle battle = MakeBattle(options, content, levelBase);
  Sim::SimulationRunner& runner = *battle.Runner;
  // Subscribed before Start, so state changes raised while starting are printed as well. The
  // result is added once it is something other than NONE.
  if (!options.Quiet) {
    runner.Events().Subscribe<Sim::EventGameStateChange>(&runner, [&](const Sim::EventGameStateChange& e) {
      std::printf("tick %d: %s", runner.Latest().Number, Sim::PrintEnum(e.GameState).c_str());
      if (e.Resuilt != Sim::GameResuilt::NONE) std::printf(" %s", Sim::PrintEnum(e.Resuilt).c_str());
      std::printf("\n");
    });
  }

  // Levels are 0-based in the options and 1-based in print: Level 6 shows as "level 7", as in the
  // campaign lines.
  const std::string name = options.Level >= 0 ? "level " + std::to_string(options.Level + 1) : options.Match;
  std::printf("battle %s: seed %d, mode %d, base level %d, level %d, map mode %d\n", name.c_str(), battle.Config->Seed,
              battle.Config->Mode, battle.Player->LevelBase, battle.Player->Level, battle.Player->MapMode);
  battle.Start();
  // The script names assets by address, and this lookup turns them into ids. It holds `content` by
  // reference, which lives until Run returns.
  BattleScript::FrameWorld world(runner, [&](std::string_view address) { return content.IdOf(address); });
  BattleScript::ScriptOutcome outcome = BattleScript::PlayScript(runner, script, world, options.MaxTicks);

  Sim::Frame& last = runner.Latest();
  // Ticks become seconds through fixed-point division by TicksPerSecond.
  std::printf("after %lld ticks (%s s): %s %s\n", static_cast<long long>(outcome.Ticks),
              Sim::PrintFixed(Sim::Fixed::FromRatio(outcome.Ticks, Sim::SimulationConfig::TicksPerSecond)).c_str(),
              Sim::PrintEnum(outcome.State).c_str(), Sim::PrintEnum(outcome.Result).c_str());
  if (outcome.TutorialWon) std::printf("tutorial won: the boss is down\n");
  PrintState(last);
  if (options.Dump) std::fputs(Sim::PrintFrame(last).c_str(), stdout);
  // Printed even when Quiet is set, so that two runs can be compared by their last line.
  std::printf("checksum %016llx\n", static_cast<unsigned long long>(outcome.Checksum));
  return 0;
}

}  // namespace

// Exit codes: 0 for a finished run or the help text, 1 for an exception while running, 2 for
// unusable options. Help goes to stdout because it was asked for, a problem with the options to
// stderr.
int main(int argc, char** argv) {
  Battle::Parsed parsed = Battle::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), FORTLINE_CONTENT_DIR);
  if (!parsed.Value) {
    std::fputs(parsed.Message.c_str(), parsed.IsHelp ? stdout : stderr);
    return parsed.IsHelp ? 0 : 2;
  }
  try {
    return Run(*parsed.Value);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fortline-battle: %s\n", e.what());
    return 1;
  }
}
