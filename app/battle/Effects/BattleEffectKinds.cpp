/*
 * Registers the battle's particle effects with EffectPool under the names they are played by.
 * Effects that differ only in colour share a builder, so allies and enemies get the same motion in
 * cool and warm tints; the rest are written out in place. Bursts with a duration of 0 release
 * everything at once, while looping effects have a rate and no end of their own.
 */
#include "app/battle/Effects/BattleEffectKinds.h"

#include "platform/engine/fx/EffectPool.h"

using Engine::Color;
using Engine::EffectPool;
using Engine::EmitterSpec;

namespace {

// A fallen unit's light rising from where it fell.
EmitterSpec Soul(Color glow) {
  // Designated initializers must follow the order in which EmitterSpec declares its fields, and a
  // field left out keeps its default. The end colour repeats the glow with alpha 0, so the light
  // fades without changing tint. Negative gravity makes it rise.
  return {.sprite = "art/fx/glow.png",
          .duration = 0,
          .burst = 12,
          .lifetimeMin = 0.7f,
          .lifetimeMax = 1.2f,
          .speedMin = 0.8f,
          .speedMax = 2,
          .spread = 30,
          .radius = 0.45f,
          .gravity = -1.8f,
          .drag = 0.8f,
          .sizeStart = 0.9f,
          .sizeEnd = 0.2f,
          .colorStart = glow,
          .colorEnd = Color(glow.r, glow.g, glow.b, 0),
          .additive = true};
}

// Glints gathering where a unit arrives.
EmitterSpec Arrival(Color glow) {
  // Combines a burst with a short stream: 10 at once plus 50 * 0.3 = 15 over the duration, about
  // 25 glints in all. The last ones appear at 0.3 seconds and live at most 0.7, so the whole
  // arrival is over within a second.
  return {.sprite = "art/fx/spark.png",
          .duration = 0.3f,
          .rate = 50,
          .burst = 10,
          .lifetimeMin = 0.4f,
          .lifetimeMax = 0.7f,
          .speedMin = 1.5f,
          .speedMax = 3,
          .spread = 30,
          .radius = 0.8f,
          .gravity = -1,
          .sizeStart = 0.5f,
          .sizeEnd = 0.1f,
          .colorStart = glow,
          .colorEnd = Color(glow.r, glow.g, glow.b, 0),
          .additive = true};
}

// Light hanging about a troop while an effect lasts on it.
EmitterSpec Aura(Color glow) {
  // Looping, so it lasts until whoever started it stops it. At 9 a second and an average life of
  // 0.75 seconds, about 7 lights are alive at a time, which keeps the aura thin enough to see the
  // troop through it.
  return {.sprite = "art/fx/magic.png",
          .loop = true,
          .rate = 9,
          .lifetimeMin = 0.6f,
          .lifetimeMax = 0.9f,
          .speedMin = 0.4f,
          .speedMax = 0.8f,
          .spread = 15,
          .radius = 0.45f,
          .gravity = -0.6f,
          .sizeStart = 0.4f,
          .sizeEnd = 0.1f,
          .colorStart = glow,
          .colorEnd = Color(glow.r, glow.g, glow.b, 0),
          .additive = true};
}

}  // namespace

// Has to run before any of these effects is played by name. The names are plain strings, so
// renaming one here means changing it wherever it is played, and the compiler will not point out a
// mismatch.
void DefineBattleEffectKinds() {
  // Starting alpha is part of the colour passed in: the souls and auras begin at 0.9, the arrivals
  // fully opaque.
  EffectPool::Define("soul-ally", Soul({0.45f, 0.75f, 1, 0.9f}));
  EffectPool::Define("soul-enemy", Soul({1, 0.45f, 0.3f, 0.9f}));
  EffectPool::Define("spawn-ally", Arrival({0.55f, 0.85f, 1, 1}));
  EffectPool::Define("spawn-enemy", Arrival({1, 0.5f, 0.3f, 1}));
  EffectPool::Define("heal-aura", Aura({0.6f, 1, 0.55f, 0.9f}));
  EffectPool::Define("rage-aura", Aura({1, 0.55f, 0.2f, 0.9f}));
  // The star of a blow landing.
  EffectPool::Define("impact", {.sprite = "art/fx/hit.png",
                                .duration = 0,
                                .burst = 1,
                                .lifetimeMin = 0.2f,
                                .lifetimeMax = 0.2f,
                                .speedMin = 0,
                                .speedMax = 0,
                                .sizeStart = 1,
                                .sizeEnd = 1.8f,
                                .colorStart = {1, 0.97f, 0.85f, 1},
                                .colorEnd = {1, 0.7f, 0.3f, 0},
                                .additive = true});
  // Loops like the auras but over a wider radius, 1.2 against 0.45, with about 10 * 1.1 = 11
  // embers alive at once. The colour shifts from yellow to deep red while the size shrinks, so
  // each ember seems to cool as it rises.
  EffectPool::Define("embers", {.sprite = "art/fx/ember.png",
                                .loop = true,
                                .rate = 10,
                                .lifetimeMin = 0.8f,
                                .lifetimeMax = 1.4f,
                                .speedMin = 1,
                                .speedMax = 2.2f,
                                .spread = 25,
                                .radius = 1.2f,
                                .gravity = -0.8f,
                                .sizeStart = 0.22f,
                                .sizeEnd = 0.06f,
                                .colorStart = {1, 0.8f, 0.4f, 1},
                                .colorEnd = {1, 0.3f, 0.05f, 0},
                                .additive = true});
  // Stones and beams thrown out by a building coming down.
  EffectPool::Define("rubble", {.sprite = "art/fx/debris.png",
                                .duration = 0,
                                .burst = 22,
                                .lifetimeMin = 0.7f,
                                .lifetimeMax = 1.2f,
                                .speedMin = 4,
                                .speedMax = 8,
                                .spread = 55,
                                .radius = 2,
                                .gravity = 15,
                                .sizeStart = 0.7f,
                                .sizeEnd = 0.45f,
                                .colorStart = {0.6f, 0.5f, 0.4f, 1},
                                .colorEnd = {0.45f, 0.38f, 0.3f, 0}});
  // Not additive, like the rubble above: additive blending can only brighten, and would turn these
  // greys and browns into a glow. The puffs live at least 1.4 seconds and the stones at most 1.2,
  // so when both start together the dust is still there after the stones are gone. Growing from
  // 1.6 to 4 while fading makes the cloud thin out.
  EffectPool::Define("dust-cloud", {.sprite = "art/fx/smoke.png",
                                    .duration = 0,
                                    .burst = 9,
                                    .lifetimeMin = 1.4f,
                                    .lifetimeMax = 2.2f,
                                    .speedMin = 0.8f,
                                    .speedMax = 1.8f,
                                    .direction = {0, 0.4f, 0},
                                    .spread = 80,
                                    .radius = 1.8f,
                                    .gravity = -0.2f,
                                    .drag = 1.2f,
                                    .sizeStart = 1.6f,
                                    .sizeEnd = 4,
                                    .colorStart = {0.55f, 0.5f, 0.45f, 0.75f},
                                    .colorEnd = {0.6f, 0.57f, 0.52f, 0}});
  // Gravity is light enough that the sparks fade before they fall far: one thrown straight up at 4
  // still rises at 4 - 3 * 1 = 1 at the end of the longest life. The rubble, under a gravity of
  // 15, turns back after about half a second at most.
  EffectPool::Define("build-sparks", {.sprite = "art/fx/spark.png",
                                      .duration = 0,
                                      .burst = 18,
                                      .lifetimeMin = 0.6f,
                                      .lifetimeMax = 1,
                                      .speedMin = 2,
                                      .speedMax = 4,
                                      .spread = 40,
                                      .radius = 1.5f,
                                      .gravity = 3,
                                      .sizeStart = 0.4f,
                                      .sizeEnd = 0.1f,
                                      .colorStart = {1, 0.9f, 0.45f, 1},
                                      .colorEnd = {1, 0.65f, 0.15f, 0},
                                      .additive = true});
  // The looping counterpart of build-sparks, for as long as work goes on. About 5 puffs are alive
  // at a time, and with a starting alpha of 0.55 and no additive blending they veil the site
  // without hiding it. Drag slows them, so they spread by growing more than by travelling.
  EffectPool::Define("build-dust", {.sprite = "art/fx/dust.png",
                                    .loop = true,
                                    .rate = 5,
                                    .lifetimeMin = 0.8f,
                                    .lifetimeMax = 1.3f,
                                    .speedMin = 0.5f,
                                    .speedMax = 1.1f,
                                    .direction = {0, 0.5f, 0},
                                    .spread = 70,
                                    .radius = 2.2f,
                                    .drag = 1.5f,
                                    .sizeStart = 0.7f,
                                    .sizeEnd = 1.6f,
                                    .colorStart = {0.75f, 0.66f, 0.52f, 0.55f},
                                    .colorEnd = {0.75f, 0.68f, 0.55f, 0}});
  // Crackling bits where lightning touches.
  EffectPool::Define("arc-sparks", {.sprite = "art/fx/spark.png",
                                    .duration = 0,
                                    .burst = 9,
                                    .lifetimeMin = 0.15f,
                                    .lifetimeMax = 0.35f,
                                    .speedMin = 3,
                                    .speedMax = 6,
                                    .spread = 80,
                                    .gravity = 6,
                                    .sizeStart = 0.28f,
                                    .sizeEnd = 0.06f,
                                    .colorStart = {0.8f, 0.9f, 1, 1},
                                    .colorEnd = {0.4f, 0.5f, 1, 0},
                                    .additive = true});
}
