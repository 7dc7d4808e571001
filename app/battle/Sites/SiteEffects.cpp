/*
 * Defines the two building effects on first use and plays them at a site. Both play functions call
 * DefineOnce first, so a caller needs no setup step. The looping dust is handed back to the
 * caller, while the finishing burst is started and left to run out.
 */
#include "app/battle/Sites/SiteEffects.h"

#include "platform/engine/fx/EffectPool.h"

namespace SiteEffects {
namespace {

// Tests each name separately, so a kind that is already defined keeps its definition and repeated
// calls add nothing.
void DefineOnce() {
  using Engine::EffectPool;
  // Loops with a steady rate, growing from 0.7 to 1.8 as its alpha falls from 0.75 to 0, so puffs
  // thin out instead of popping away.
  if (!EffectPool::Find(Building))
    EffectPool::Define(Building, {.sprite = "art/fx/dust.png",
                                  .loop = true,
                                  .rate = 9,
                                  .lifetimeMin = 0.7f,
                                  .lifetimeMax = 1.2f,
                                  .speedMin = 0.5f,
                                  .speedMax = 1.1f,
                                  .direction = {0, 1, 0},
                                  .spread = 60,
                                  .radius = 2.4f,
                                  .drag = 1.5f,
                                  .sizeStart = 0.7f,
                                  .sizeEnd = 1.8f,
                                  .colorStart = {0.78f, 0.68f, 0.52f, 0.75f},
                                  .colorEnd = {0.7f, 0.62f, 0.5f, 0}});
  // A single burst of 18 with no loop; the particles shrink and fade to alpha 0, and additive
  // blending makes them glow.
  if (!EffectPool::Find(DoneBuilding))
    EffectPool::Define(DoneBuilding, {.sprite = "art/fx/glow.png",
                                      .duration = 0,
                                      .burst = 18,
                                      .lifetimeMin = 0.5f,
                                      .lifetimeMax = 0.9f,
                                      .speedMin = 2,
                                      .speedMax = 4,
                                      .direction = {0, 1, 0},
                                      .spread = 70,
                                      .radius = 2,
                                      .gravity = 2,
                                      .sizeStart = 0.6f,
                                      .sizeEnd = 0.1f,
                                      .colorStart = {1, 0.9f, 0.5f, 1},
                                      .colorEnd = {1, 0.7f, 0.2f, 0},
                                      .additive = true});
}

}  // namespace

// Returns the effect because it loops: the caller needs the reference to end it.
Engine::Effect& PlayBuilding(Engine::Vector3 site) {
  DefineOnce();
  return Engine::EffectPool::Current().Play(Building, site);
}

void PlayDoneBuilding(Engine::Vector3 site) {
  DefineOnce();
  Engine::EffectPool::Current().Play(DoneBuilding, site);
  // DefineOnce does not cover "dust", so that kind has to be defined elsewhere under exactly this
  // name.
  Engine::EffectPool::Current().Play("dust", site);
}

}  // namespace SiteEffects
