#pragma once

#include <array>
#include <vector>

enum class Stat { HP = 0, DMG = 1, ATKSPEED = 2, MOVESPEED = 3, ATKRANGE = 4 };

// The value at which each stat reaches a row's star.
struct StatLimit {
  std::array<float, 5> Stats{};
};

// Stat-bar limits, one row per star, ascending (content/tables/MaxStatConfig.json).
struct MaxStatConfig {
  std::vector<::StatLimit> StatLimit;
};
