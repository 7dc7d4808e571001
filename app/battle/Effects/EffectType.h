#pragma once

#include <string_view>

// The battle's timed effects, with the values the effect table stores.
enum class EffectType {
  None = 0,
  ENEMY_DIE = 1,
  ALLY_DIE = 2,
  ENEMY_SPAWN = 3,
  ALLY_SPAWN = 4,
  CONSTRUCTOR_DONE_BUILD = 10,
  CONSTRUCTOR_BUILDING = 11,
  CONSTRUCTOR_ONFIRE = 12,
  CONSTRUCTOR_DESTROY = 13,
  HIT = 20,
  BOSS_DIE = 25,
  WALL_DIE = 50,
  BASE_DESTROY = 100,
  GATE_DESTROY = 101,
  WALL_DESTROY = 102,
  PASSIVE_SAMURAI = 150,
};

std::string_view EffectTypeName(EffectType type);
