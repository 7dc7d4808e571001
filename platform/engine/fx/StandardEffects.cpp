/*
 * Fills the effect catalogue with the looks that battles share. The entries fall into three
 * patterns: one-off kinds have duration 0 and only a burst, so they emit when played and stop at
 * the first advance; looping kinds have only a rate and run until stopped, cleared or left without
 * their target; "magic" emits at a rate for a limited time. Every end colour has alpha 0, so
 * particles fade out instead of vanishing, even when their picture is not tinted.
 */
#include "platform/engine/fx/StandardEffects.h"

#include "platform/engine/fx/EffectPool.h"

namespace Engine {

// Run this before playing or adding any of these kinds, since an unknown kind throws; running it
// again just overwrites the entries. Fields left out keep the EmitterSpec defaults, such as a
// spread of 180 and an upward direction, and those given must follow the order of declaration in
// the struct. Rate times average life estimates the load of a looping kind: "smoke" holds about 6
// * 2 = 12 particles, "trail" about 40 * 0.2 = 8. The short direction of "dust" does not slow it,
// because Emit normalizes the vector; speedMin and speedMax set the pace.
void DefineStandardEffects() {
  // A puff of glowing bits: spawns, pick-ups.
  EffectPool::Define("burst", {.sprite = "art/fx/glow.png",
                               .duration = 0,
                               .burst = 12,
                               .lifetimeMin = 0.3f,
                               .lifetimeMax = 0.6f,
                               .speedMin = 1.5f,
                               .speedMax = 3.5f,
                               .drag = 2.5f,
                               .sizeStart = 0.72f,
                               .sizeEnd = 0.16f,
                               .colorStart = {1, 0.9f, 0.5f, 1},
                               .colorEnd = {1, 0.5f, 0.1f, 0},
                               .additive = true});
  // Behind arrows, bolts and boulders.
  EffectPool::Define("trail", {.sprite = "art/fx/glow.png",
                               .loop = true,
                               .rate = 40,
                               .lifetimeMin = 0.15f,
                               .lifetimeMax = 0.25f,
                               .speedMin = 0,
                               .speedMax = 0.2f,
                               .sizeStart = 0.35f,
                               .sizeEnd = 0.08f,
                               .colorStart = {1, 0.95f, 0.8f, 0.8f},
                               .colorEnd = {1, 0.8f, 0.5f, 0},
                               .additive = true});
  // Damaged constructions, wrecks.
  EffectPool::Define("smoke", {.sprite = "art/fx/smoke.png",
                               .loop = true,
                               .rate = 6,
                               .lifetimeMin = 1.6f,
                               .lifetimeMax = 2.4f,
                               .speedMin = 0.4f,
                               .speedMax = 0.8f,
                               .spread = 20,
                               .radius = 0.4f,
                               .gravity = -0.2f,
                               .sizeStart = 0.96f,
                               .sizeEnd = 2.88f,
                               .colorStart = {0.35f, 0.33f, 0.32f, 0.7f},
                               .colorEnd = {0.5f, 0.5f, 0.5f, 0}});
  // Burning constructions.
  EffectPool::Define("fire", {.sprite = "art/fx/fire.png",
                              .loop = true,
                              .rate = 22,
                              .lifetimeMin = 0.4f,
                              .lifetimeMax = 0.7f,
                              .speedMin = 0.8f,
                              .speedMax = 1.6f,
                              .spread = 15,
                              .radius = 0.35f,
                              .sizeStart = 1.12f,
                              .sizeEnd = 0.32f,
                              .colorStart = {1, 0.85f, 0.35f, 1},
                              .colorEnd = {0.9f, 0.2f, 0.05f, 0},
                              .additive = true});
  // Metal on metal.
  EffectPool::Define("sparks", {.sprite = "art/fx/spark.png",
                                .duration = 0,
                                .burst = 10,
                                .lifetimeMin = 0.2f,
                                .lifetimeMax = 0.45f,
                                .speedMin = 3,
                                .speedMax = 6,
                                .spread = 70,
                                .gravity = 9,
                                .sizeStart = 0.26f,
                                .sizeEnd = 0.08f,
                                .colorStart = {1, 0.95f, 0.6f, 1},
                                .colorEnd = {1, 0.5f, 0.1f, 0},
                                .additive = true});
  // The moment a blow lands.
  EffectPool::Define("hit-flash", {.sprite = "art/fx/flash.png",
                                   .duration = 0,
                                   .burst = 1,
                                   .lifetimeMin = 0.12f,
                                   .lifetimeMax = 0.12f,
                                   .speedMin = 0,
                                   .speedMax = 0,
                                   .sizeStart = 0.96f,
                                   .sizeEnd = 2.08f,
                                   .colorStart = {1, 1, 0.9f, 1},
                                   .colorEnd = {1, 0.8f, 0.4f, 0},
                                   .additive = true});
  // Feet, landings, a unit's arrival.
  EffectPool::Define("dust", {.sprite = "art/fx/dust.png",
                              .duration = 0,
                              .burst = 6,
                              .lifetimeMin = 0.5f,
                              .lifetimeMax = 0.9f,
                              .speedMin = 0.6f,
                              .speedMax = 1.4f,
                              .direction = {0, 0.3f, 0},
                              .spread = 90,
                              .radius = 0.3f,
                              .drag = 2,
                              .sizeStart = 0.56f,
                              .sizeEnd = 1.44f,
                              .colorStart = {0.75f, 0.65f, 0.5f, 0.6f},
                              .colorEnd = {0.75f, 0.68f, 0.55f, 0}});
  // A construction or a wall breaking.
  EffectPool::Define("debris", {.sprite = "art/fx/debris.png",
                                .duration = 0,
                                .burst = 10,
                                .lifetimeMin = 0.6f,
                                .lifetimeMax = 1.0f,
                                .speedMin = 3,
                                .speedMax = 6,
                                .spread = 50,
                                .radius = 0.8f,
                                .gravity = 14,
                                .sizeStart = 0.56f,
                                .sizeEnd = 0.4f,
                                .colorStart = {0.55f, 0.45f, 0.35f, 1},
                                .colorEnd = {0.45f, 0.38f, 0.3f, 0}});
  // Skills and healing.
  EffectPool::Define("magic", {.sprite = "art/fx/glow.png",
                               .duration = 0.6f,
                               .rate = 30,
                               .lifetimeMin = 0.5f,
                               .lifetimeMax = 0.8f,
                               .speedMin = 0.5f,
                               .speedMax = 1.2f,
                               .spread = 35,
                               .radius = 0.6f,
                               .sizeStart = 0.56f,
                               .sizeEnd = 0.08f,
                               .colorStart = {0.5f, 0.9f, 1, 1},
                               .colorEnd = {0.3f, 0.4f, 1, 0},
                               .additive = true});
}

}  // namespace Engine
