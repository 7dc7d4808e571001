#pragma once

#include <cstdint>
#include <vector>

// Progression constants (content/tables/CoreGameConfig.json).
struct CoreGameConfig {
  // Deck slot i opens when the campaign frontier reaches LevelUnlockSlot[i].
  std::vector<int> LevelUnlockSlot;
  // Entry s: the troop level from which star s + 1 applies.
  std::vector<int> MaxLevelGetStar;
  // Coins to raise the base from level l to l + 1, at index l.
  std::vector<int> CostUpgradeBase;
  // Star thresholds of the star effects on troop models.
  std::vector<int> StarToShowFx;
  int MaxStamina = 300;
  uint8_t MaxLevelTroop = 29;
  int MaxStar = 5;
  int TotalSkill = 3;
  int AmountSkillWhenUnlock = 3;
  int AmountTroop = 5;
  // Troop power: weights of health and damage per second, and the range and speed that earn no bonus.
  float HPWeight = 0;
  float DmgWeight = 0;
  float StandardRange = 0;
  float StandardSpeed = 0;
};
