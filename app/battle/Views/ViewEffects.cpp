/*
 * Hands an effect to Player when one is set, which replaces the defaults entirely; otherwise
 * starts one or more named effects from the current pool.
 */
#include "app/battle/Views/ViewEffects.h"

#include "platform/engine/fx/EffectPool.h"

void ViewEffects::Play(ViewEffect effect, Engine::Vector3 at) {
  if (Player) {
    Player(effect, at);
    return;
  }
  Engine::EffectPool& pool = Engine::EffectPool::Current();
  switch (effect) {
    case ViewEffect::ALLY_SPAWN:
    case ViewEffect::ENEMY_SPAWN:
      pool.Play("dust", at);
      break;
    case ViewEffect::ALLY_DIE:
    case ViewEffect::ENEMY_DIE:
      pool.Play("dust", at);
      // The flash starts 0.6 above the given point, at the body, while the dust stays at it.
      pool.Play("hit-flash", at + Engine::Vector3{0, 0.6f, 0});
      break;
    case ViewEffect::BOSS_DIE:
      pool.Play("burst", at + Engine::Vector3{0, 1, 0});
      pool.Play("dust", at);
      break;
    case ViewEffect::CONSTRUCTION_DESTROY:
    case ViewEffect::WALL_DESTROY:
      pool.Play("debris", at);
      pool.Play("smoke", at);
      pool.Play("dust", at);
      break;
  }
}
