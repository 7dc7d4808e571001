/*
 * Steps one level's battle tick by tick and gathers its outcome on the way: gold arrives through
 * an event subscription, and own losses come from comparing the unit lists of neighbouring ticks.
 * PlayLevel reads the remaining figures from the last frame, with HealthPercent finding the bases
 * and the wall. Describe turns the record into a fixed-width line, leaving the timer or enemy base
 * column blank when its value is negative.
 */
#include "tools/battle/campaign/LevelRun.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "battle_setup/Battle.h"
#include "battle_setup/LevelMatch.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordPrinter.h"
#include "simulation/schema/UnitComponents.h"
#include "battle_bot/Battlefield.h"
#include "tools/battle/players/Player.h"

namespace Campaign {
namespace {

// These predicates are passed to HealthPercent as `kind`, so one search serves the own base, the
// own wall and the enemy base.
bool OwnBase(const Sim::WallBaseComp& marks) { return marks.IsBase; }
bool OwnWall(const Sim::WallBaseComp& marks) { return marks.IsWall; }
bool EnemyBase(const Sim::WallBaseComp& marks) { return marks.IsEnemyBase; }

// What share of its hit points the first base or wall of a kind still has; `missing` when none stands.
int HealthPercent(Sim::Frame& f, bool (*kind)(const Sim::WallBaseComp&), int missing) {
  for (auto [e, wall, health] : f.Filter<Sim::WallBaseComp, Sim::HealthComp>()) {
    (void)e;
    // Skipping entries without maximum health also keeps the division below from dividing by zero.
    if (!kind(*wall) || health->MaxHealth <= Sim::Fixed::Zero()) continue;
    // The first match decides even when it is already down: it gives 0, not `missing`.
    if (health->HealthValue <= Sim::Fixed::Zero()) return 0;
    // Multiplied before dividing, then rounded down: 150 of 400 gives 37, and 1 of 400 gives 0
    // although it still stands.
    return static_cast<int>((health->HealthValue * Sim::Fixed::FromInt(100) / health->MaxHealth).FloorToInt());
  }
  return missing;
}

// How many of the sorted `before` are also in the sorted `after`.
int CountShared(const std::vector<std::pair<uint32_t, uint32_t>>& before,
                const std::vector<std::pair<uint32_t, uint32_t>>& after) {
  int shared = 0;
  // Steps past the smaller of the two heads, so one pass over both lists is enough. Unsorted input
  // could make it miss matches.
  for (auto a = before.begin(), b = after.begin(); a != before.end() && b != after.end();) {
    if (*a < *b) {
      ++a;
    } else if (*b < *a) {
      ++b;
    } else {
      ++shared, ++a, ++b;
    }
  }
  return shared;
}

// The timeline's state line: what the HUD and the battlefield show.
constexpr int32_t TimelineTicks = 60 * 10;

// An absent enemy base prints as -1% to tell it from one at 0%; the own base and wall print 0% in
// both cases.
void PrintMoment(Sim::Frame& f, std::FILE* out) {
  const Sim::GameController& game = Sim::GlobalGameController(f);
  const Players::Battlefield view = Players::Look(f);
  std::fprintf(out,
               "  %6.1f s  gold %4d/%-4d mine %d  army %3d/%-3d units %3d (fighting %3d)  enemies %3d (near base %2d)  "
               "base %3d%%  wall %3d%%  enemy base %3d%%  enemy buildings %d  phase %d\n",
               static_cast<double>(f.Number) / 60.0, game.CurrentGold, game.MaxGold, game.LevelGoldMine,
               game.TotalTroops, game.MaxTroops, static_cast<int>(view.OwnUnits.size()), view.OwnUnitsFighting,
               static_cast<int>(view.Enemies.size()), view.EnemiesNearBase, HealthPercent(f, OwnBase, 0),
               HealthPercent(f, OwnWall, 0), HealthPercent(f, EnemyBase, -1),
               static_cast<int>(view.EnemyBuildings.size()), game.CurPhase);
}

}  // namespace

Shipped Shipped::Load(const std::string& contentRoot) {
  return {Content::LoadContent(contentRoot, Content::BattleContent), MenuTables::Load(MenuTables::Under(contentRoot))};
}

LevelOutcome PlayLevel(const Shipped& shipped, int level, const std::string& playerKind, int64_t maxTicks,
                       const std::vector<std::string>& without, std::FILE* timeline) {
  // The loadout comes first because the battle is built with its base level and the player acts on
  // the same loadout.
  const Players::Loadout loadout = Players::SteadyLoadout(shipped.Content, shipped.Tables, level, without);
  BattleSetup::Battle battle = BattleSetup::MakeLevelBattle(shipped.Content, shipped.Tables, level, loadout.LevelBase);
  std::unique_ptr<Players::Player> player = Players::MakePlayer(playerKind, loadout);
  player->Journal = timeline;
  Sim::SimulationRunner& runner = *battle.Runner;

  LevelOutcome outcome;
  outcome.Level = level;
  // Subscribed before Start so that gold events raised while starting count too. &outcome is the
  // key by which UnsubscribeAll removes the handler after the loop.
  runner.Events().Subscribe<Sim::EventOnTriggerGold>(
      &outcome, [&](const Sim::EventOnTriggerGold& e) { outcome.GoldEarned += e.Total; });
  battle.Start();

  // Own units seen last tick and this one, sorted; kept between ticks so counting losses allocates nothing.
  std::vector<std::pair<uint32_t, uint32_t>> alive, now;
  while (runner.Latest().Number < maxTicks) {
    Sim::Frame& f = runner.Latest();
    const Sim::GameController& game = Sim::GlobalGameController(f);
    if (game.GameState == Sim::GameState::GAME_OVER) break;
    now.clear();
    for (auto [e, stats, health] : f.Filter<Sim::TroopStats, Sim::HealthComp>()) {
      (void)stats;
      // Index and version together name a unit, so a slot that comes back with another version
      // counts as a different unit.
      if (health->TeamID == Sim::TeamID::ALLY) now.push_back({e.Index, e.Version});
    }
    std::sort(now.begin(), now.end());
    // Units present last tick and gone now are losses; newcomers do not count. With three units
    // before, two of them left and one new, this adds 3 - 2 = 1. On the first pass `alive` is
    // empty and nothing is added.
    outcome.UnitsLost += static_cast<int>(alive.size()) - CountShared(alive, now);
    std::swap(alive, now);
    if (timeline && f.Number % TimelineTicks == 0) PrintMoment(f, timeline);
    player->OnTick(f, runner);
    runner.Tick();
  }
  runner.Events().UnsubscribeAll(&outcome);

  Sim::Frame& last = runner.Latest();
  const Sim::GameController& game = Sim::GlobalGameController(last);
  outcome.Mode = game.MapMode;
  outcome.Result = game.Resuilt;
  outcome.Ticks = last.Number;
  outcome.BaseHealthPercent = HealthPercent(last, OwnBase, 0);
  outcome.WallHealthPercent = HealthPercent(last, OwnWall, 0);
  // With no enemy base found, Defense reports -1, which Describe leaves out, and the other modes
  // report 0, like a destroyed base.
  outcome.EnemyBaseHealthPercent = HealthPercent(last, EnemyBase, outcome.Mode == Sim::MapMode::Defense ? -1 : 0);
  // The mode timer is in seconds and becomes ticks here: 27.5 gives 1650. A value below zero is
  // held at 0, since -1 stands for a battle without a timer.
  if (outcome.Mode != Sim::MapMode::BattleGround)
    outcome.TimerLeftTicks = std::max<int64_t>(0, (game.TimeMapMode * Sim::Fixed::FromInt(60)).FloorToInt());
  outcome.Checksum = last.CalculateChecksum();
  return outcome;
}

std::string Describe(const LevelOutcome& o) {
  // The filled timer text is normally 13 characters wide and the enemy text 15, the same as their
  // fields in the line, so the columns line up when either is empty.
  char timer[32] = "";
  if (o.TimerLeftTicks >= 0)
    std::snprintf(timer, sizeof timer, "timer %5.1f s", static_cast<double>(o.TimerLeftTicks) / 60.0);
  char enemy[32] = "";
  if (o.EnemyBaseHealthPercent >= 0) std::snprintf(enemy, sizeof enemy, "enemy base %3d%%", o.EnemyBaseHealthPercent);
  char line[256];
  std::snprintf(
      line, sizeof line,
      "level %2d  %-12s %-8s %6.1f s  base %3d%%  wall %3d%%  %-15s  %-13s  gold %6lld  lost %4d  checksum %016llx",
      o.Level + 1, Sim::PrintEnum(o.Mode).c_str(), Sim::PrintEnum(o.Result).c_str(),
      static_cast<double>(o.Ticks) / 60.0, o.BaseHealthPercent, o.WallHealthPercent, enemy, timer,
      static_cast<long long>(o.GoldEarned), o.UnitsLost, static_cast<unsigned long long>(o.Checksum));
  return line;
}

}  // namespace Campaign
