#include "tools/battle/campaign/LevelRun.h"

#include <cstdio>
#include <set>

#include "content/loader/BattleSetup.h"
#include "content/loader/campaign/LevelMatch.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordPrinter.h"
#include "simulation/schema/UnitComponents.h"
#include "tools/battle/players/Player.h"

namespace Campaign {
namespace {

// What share of its hit points the own base still has (0 when it has fallen).
int BaseHealthPercent(Sim::Frame& f) {
  for (auto [e, wall, health] : f.Filter<Sim::WallBaseComp, Sim::HealthComp>()) {
    (void)e;
    if (!wall->IsBase || health->MaxHealth <= Sim::Fixed::Zero()) continue;
    return static_cast<int>((health->HealthValue * Sim::Fixed::FromInt(100) / health->MaxHealth).FloorToInt());
  }
  return 0;
}

}  // namespace

Shipped Shipped::Load(const std::string& contentRoot) {
  return {Content::LoadContent(contentRoot, Content::BattleContent), MenuTables::Load(MenuTables::Under(contentRoot))};
}

LevelOutcome PlayLevel(const Shipped& shipped, int level, const std::string& playerKind, int64_t maxTicks) {
  const auto* authored = shipped.Content.Find<Content::MatchSetup>(Content::CampaignMatch);
  if (!authored) throw std::runtime_error(std::string("no campaign match at ") + Content::CampaignMatch);
  const Players::Loadout loadout = Players::SteadyLoadout(shipped.Content, shipped.Tables, level);
  Content::LevelMatch match = Content::MakeLevelMatch(shipped.Content, shipped.Tables, *authored, level, loadout.LevelBase);
  Content::Battle battle = Content::MakeBattle(shipped.Content, match.Config, match.Player);
  std::unique_ptr<Players::Player> player = Players::MakePlayer(playerKind, loadout);
  Sim::SimulationRunner& runner = *battle.Runner;

  LevelOutcome outcome;
  outcome.Level = level;
  runner.Events().Subscribe<Sim::EventOnTriggerGold>(&outcome, [&](const Sim::EventOnTriggerGold& e) {
    outcome.GoldEarned += e.Total;
  });
  battle.Start();

  std::set<std::pair<uint32_t, uint32_t>> alive;  // own units seen last tick
  while (runner.Latest().Number < maxTicks) {
    Sim::Frame& f = runner.Latest();
    const Sim::GameController& game = Sim::GlobalGameController(f);
    if (game.GameState == Sim::GameState::GAME_OVER) break;
    std::set<std::pair<uint32_t, uint32_t>> now;
    for (auto [e, stats, health] : f.Filter<Sim::TroopStats, Sim::HealthComp>()) {
      (void)stats;
      if (health->TeamID == Sim::TeamID::ALLY) now.insert({e.Index, e.Version});
    }
    for (const auto& unit : alive)
      if (!now.count(unit)) ++outcome.UnitsLost;
    alive = std::move(now);
    player->OnTick(f, runner);
    runner.Tick();
  }
  runner.Events().UnsubscribeAll(&outcome);

  Sim::Frame& last = runner.Latest();
  const Sim::GameController& game = Sim::GlobalGameController(last);
  outcome.Mode = game.MapMode;
  outcome.Result = game.Resuilt;
  outcome.Ticks = last.Number;
  outcome.BaseHealthPercent = BaseHealthPercent(last);
  outcome.Checksum = last.CalculateChecksum();
  return outcome;
}

std::string Describe(const LevelOutcome& o) {
  char line[200];
  std::snprintf(line, sizeof line, "level %2d  %-12s %-8s %7.1f s  gold %6lld  lost %4d  base %3d%%  checksum %016llx",
                o.Level + 1, Sim::PrintEnum(o.Mode).c_str(), Sim::PrintEnum(o.Result).c_str(),
                static_cast<double>(o.Ticks) / 60.0, static_cast<long long>(o.GoldEarned), o.UnitsLost,
                o.BaseHealthPercent, static_cast<unsigned long long>(o.Checksum));
  return line;
}

}  // namespace Campaign
