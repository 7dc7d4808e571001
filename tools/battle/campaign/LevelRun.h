#pragma once
// Plays one campaign level headless with a scripted player and sums up how it went.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "content/loader/ContentLoader.h"
#include "content/loader/tables/MenuTables.h"
#include "simulation/schema/Enums.h"

namespace Campaign {

// A plain record (it travels between the processes of a parallel sweep).
struct LevelOutcome {
  int Level = 0;
  Sim::MapMode Mode = Sim::MapMode::BattleGround;
  Sim::GameResuilt Result = Sim::GameResuilt::NONE;  // NONE: not over within the tick limit
  int64_t Ticks = 0;
  int64_t GoldEarned = 0;  // from gold triggers, as the floating gold texts show it
  int UnitsLost = 0;       // own troops that fell
  int BaseHealthPercent = 0;
  int WallHealthPercent = 0;        // the own wall in front of the base
  int EnemyBaseHealthPercent = -1;  // -1: the level has no enemy base standing at the end
  int64_t TimerLeftTicks = -1;      // the mode timer at the end; -1 in open battles
  uint64_t Checksum = 0;            // of the last frame
};

struct Shipped {
  Content::LoadedContent Content;
  MenuTables Tables;
  static Shipped Load(const std::string& contentRoot);
};

// Battle time a level may take before the run gives up on it.
inline constexpr int64_t MaxLevelTicks = 60 * 60 * 12;

// `without`: troop keys and skill names the player's loadout lacks (Players::SteadyLoadout).
// `timeline` (may be null) gets the battle's state every few seconds and the player's orders and casts.
LevelOutcome PlayLevel(const Shipped& shipped, int level, const std::string& player, int64_t maxTicks = MaxLevelTicks,
                       const std::vector<std::string>& without = {}, std::FILE* timeline = nullptr);

// One line: "level  7  Conquer      VICTORY   212.3 s  base  64%  wall  20%  timer 27.7 s  gold 1840  lost 12  checksum
// ...".
std::string Describe(const LevelOutcome& outcome);

}  // namespace Campaign
