/*
 * Works out a victory's outcome and grants nothing itself. Both public functions take the level
 * step from Advance and then add the money: the campaign reads it from the level's row, the
 * tutorial uses a fixed sum.
 */
#include "app/battle/Result/ResultRewards.h"

#include <stdexcept>
#include <string>

namespace {

constexpr int kTutorialCoins = 250;

const MapModeEntity& Row(const MapModeDriven& table, int level) {
  if (level < 0 || level >= static_cast<int>(table.MapModes.size()))
    throw std::out_of_range("no level row " + std::to_string(level) + " in a table of " +
                            std::to_string(table.MapModes.size()));
  return table.MapModes[static_cast<std::size_t>(level)];
}

int LastLevel(const MapModeDriven& table) { return static_cast<int>(table.MapModes.size()) - 1; }

// The parts both victories share: the level advance, the dot and the first-clear step.
VictoryOutcome Advance(int level, int frontier, const MapModeDriven& table) {
  // Called only for its range check, so the tutorial, which reads no row, also throws on a level
  // outside the table or on an empty table.
  Row(table, level);
  VictoryOutcome o;
  const bool below_last = level < LastLevel(table);
  o.nextLevel = below_last ? level + 1 : level;
  // In a ten-row table with frontier 3, winning level 3 gives next 4, a dot and a level up;
  // replaying 1 gives next 2 and neither. Winning level 9 at frontier 9 marks the dot but stays on
  // 9.
  o.markFinished = level >= frontier;
  o.levelUp = below_last && level >= frontier;
  return o;
}

}  // namespace

VictoryOutcome CampaignVictory(int level, int frontier, const MapModeDriven& table) {
  VictoryOutcome o = Advance(level, frontier, table);
  o.coins = Row(table, level).Win;
  if (o.levelUp) o.gems = Row(table, level).Gem;
  return o;
}

VictoryOutcome TutorialVictory(int level, int frontier, const MapModeDriven& table) {
  VictoryOutcome o = Advance(level, frontier, table);
  o.coins = kTutorialCoins;
  return o;
}
