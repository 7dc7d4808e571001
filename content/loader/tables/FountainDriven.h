#pragma once

#include <vector>

// One level of the player's base.
struct FountainEntity {
  int Cost = 0;
  int Power = 0;
  float BaseHP = 0, BaseDamage = 0, BaseAttackRange = 0, BaseAttackSpeed = 0;
  float WallHP = 0, WallDamage = 0, WallAttackRange = 0, WallAttackSpeed = 0;
};

// The player's base by base level (content/tables/FountainDriven.json).
struct FountainDriven {
  std::vector<FountainEntity> Fountains;
};
