#pragma once

#include <functional>

#include "platform/engine/Math.h"

// The effects the entity views play of their own: a unit's arrival and death, a building's
// collapse. The battle's effect controller may take them over (Player); until it does they
// play the engine's standard effects.
enum class ViewEffect { ALLY_SPAWN, ENEMY_SPAWN, ALLY_DIE, ENEMY_DIE, BOSS_DIE, CONSTRUCTION_DESTROY, WALL_DESTROY };

struct ViewEffects {
  static inline std::function<void(ViewEffect, Engine::Vector3)> Player;
  static void Play(ViewEffect effect, Engine::Vector3 at);
};
